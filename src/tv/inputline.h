#pragma once
// TInputLine: one line of text of at most maxLen characters, scrolled sideways when longer
// than the view. Its data is the text as a length byte and maxLen characters, unless its
// validator transfers the value in another form (a range validator with voTransfer: 4 bytes).
#include <memory>
#include <string>

#include "streams/streamable.h"
#include "tv/validator.h"
#include "tv/view.h"

class TInputLine : public TView, public TStreamable {
public:
    TInputLine(const TRect& bounds, int maxLen, std::unique_ptr<TValidator> validator = nullptr);
    explicit TInputLine(TStream& s);

    void draw() override;
    TPalette getPalette() const override;
    void handleEvent(TEvent& event) override;
    void setState(uint16_t aState, bool enable) override;
    // A validator that refuses the text shows its message and the line takes the focus.
    bool valid(uint16_t command) override;
    std::size_t dataSize() override;
    void getData(std::span<std::byte> rec) override;
    void setData(std::span<const std::byte> rec) override;

    void selectAll(bool enable);
    void setValidator(std::unique_ptr<TValidator> v) { validator = std::move(v); }
    // Sets the text directly (cut to maxLen), selects it and redraws.
    void setText(std::string_view text);
    const std::string& text() const { return data; }

    uint16_t streamTyp() const override;
    void store(TStream& s) const override;

    std::string data;
    int maxLen;
    int curPos = 0;
    int firstPos = 0;
    int selStart = 0;
    int selEnd = 0;
    std::unique_ptr<TValidator> validator;

protected:
    bool canScroll(int delta) const;
    int mausPosition(const TEvent& event) const;
    void loescheAuswahl();
    void pruefeSichtbar();
    std::size_t validatorGroesse();
};
