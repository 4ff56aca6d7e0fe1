#pragma once
// A sorted search tree of strings with a virtual comparison; equal texts keep their order of
// insertion. No rebalancing: the trees of the program hold tens of entries.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "behaelter/folge.h"

struct ty_Knoten {
    std::unique_ptr<ty_Knoten> rechts;  // texts that compare greater or equal
    std::string inhalt;
    std::unique_ptr<ty_Knoten> links;  // texts that compare smaller
    ty_Knoten* oben = nullptr;

    bool istGleich(std::string_view text) const { return inhalt == text; }
};

class ty_Baum : public ty_Folge {
public:
    ty_Baum() = default;
    ~ty_Baum() override;
    ty_Baum(const ty_Baum&) = delete;
    ty_Baum& operator=(const ty_Baum&) = delete;

    void naechster() override;
    void vorheriger() override;
    // Both forms free every node with its string (the strings are owned by the nodes).
    void leere(bool mitInhalt) override;
    // The cursor moves to the in-order successor, then the node is removed with its string.
    void loescheAktuellen() override;
    void geheZumErsten() override { aktuell_ = erster(); }
    bool amEnde() const override { return aktuell_ == nullptr; }
    bool istLeer() const override { return anker_ == nullptr; }

    ty_Knoten* erster() const;
    ty_Knoten* letzter() const;
    // Inserts the text behind every equal text; the cursor does not move, except that the first
    // node of an empty tree becomes current.
    void haengeAn(std::string text);
    // The current text, then the cursor moves on; nullptr at the end.
    const std::string* gibInhalt();
    const std::string* aktuellerInhalt() const { return aktuell_ ? &aktuell_->inhalt : nullptr; }
    ty_Knoten* aktuellerKnoten() const { return aktuell_; }
    // The first node whose text compares equal to the key; nullptr if none.
    ty_Knoten* suche(std::string_view schluessel) const;
    bool enthaelt(std::string_view schluessel) const { return suche(schluessel) != nullptr; }
    void fuerJeden(const std::function<void(const std::string&)>& tue);

    // -1 when a comes first, 0 when equal, 1 otherwise; byte order of code page 437.
    virtual int vergleiche(std::string_view a, std::string_view b) const;

protected:
    ty_Knoten* wurzel() const { return anker_.get(); }

private:
    std::unique_ptr<ty_Knoten>& platzVon(ty_Knoten* knoten);

    std::unique_ptr<ty_Knoten> anker_;
    ty_Knoten* aktuell_ = nullptr;
};
