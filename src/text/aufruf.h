#pragma once
// The command line of the tool after its command word: options "--name WERT" anywhere between
// the positional arguments.
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct ty_Aufruf {
    std::vector<std::string> positionen;
    std::map<std::string, std::string, std::less<>> optionen;  // the last value of each option

    std::optional<std::string> option(std::string_view name) const;
};

// "Zu viele Angaben: "x"." naming the first positional argument beyond the `erlaubt` ones.
std::string gibZuVieleAngaben(const std::vector<std::string>& positionen, std::size_t erlaubt);

// Splits argumente[1..] (argumente[0] is the command word); only the named options are allowed,
// each with a value, and the named switches, without one (their value is empty). nullopt with
// the reason in grund for an unknown option or a missing value.
std::optional<ty_Aufruf> zerlegeAufruf(const std::vector<std::string>& argumente,
                                       std::initializer_list<std::string_view> erlaubt, std::string& grund,
                                       std::initializer_list<std::string_view> schalter = {});
