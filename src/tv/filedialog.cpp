/*
 * Lets the user pick a file by typing a name or moving through a directory list. The dialog owns
 * the current directory and wildcard; the list reads the entries and broadcasts the focused one,
 * which the name line and the information pane take over. When the dialog is asked whether it may
 * close, pruefeEingabe either accepts the name or treats it as a change of directory, reads the
 * list again and keeps the dialog open. The entry in a broadcast points into the list and holds
 * only until the next reading.
 */
#include "tv/filedialog.h"

#include <algorithm>
#include <filesystem>

#include "dos/codepage.h"
#include "dos/dateien.h"
#include "tv/button.h"
#include "tv/msgbox.h"
#include "tv/scrollbar.h"
#include "tv/statictext.h"

namespace {

constexpr TPalette cpInfoPane{"\x1E", 1};

std::string ohneRaender(std::string_view s) {
    std::size_t a = s.find_first_not_of(' ');
    // A string of blanks alone gives an empty one.
    if (a == std::string_view::npos) return {};
    std::size_t e = s.find_last_not_of(' ');
    return std::string(s.substr(a, e - a + 1));
}

bool istVerzeichnis(std::string_view pfad) {
    // With the error code a failing lookup counts as "no directory" instead of throwing.
    std::error_code fehler;
    return std::filesystem::is_directory(loeseDateiname(pfad), fehler);
}

// The directory as it is named on disk (the user may type it in another case), with a final "/".
std::string echtesVerzeichnis(std::string_view pfad) {
    std::error_code fehler;
    auto echt = std::filesystem::weakly_canonical(loeseDateiname(pfad), fehler);
    // If the path cannot be resolved, it stays as typed. The final slash lets pruefeEingabe append
    // a name directly.
    std::string s = fehler ? std::string(pfad) : vonDateisystemname(echt);
    if (s.empty() || s.back() != '/') s.push_back('/');
    return s;
}

// The part from the last dot on, with the dot: "*.TXT" gives ".TXT"; without a dot it is empty.
std::string erweiterungVon(std::string_view name) {
    std::size_t punkt = name.rfind('.');
    return punkt == std::string_view::npos ? std::string() : std::string(name.substr(punkt));
}

}  // namespace

// --- name line

TFileInputLine::TFileInputLine(const TRect& bounds, int maxLen) : TInputLine(bounds, maxLen) {
    eventMask |= evBroadcast;
}

void TFileInputLine::handleEvent(TEvent& event) {
    TInputLine::handleEvent(event);
    // While the line is selected its text is left alone, so that moving the list focus does not
    // overwrite what is being typed. An empty list sends no entry, and the text stays too.
    if (event.what == evBroadcast && event.command == cmFileFocused && !(state & sfSelected) && event.infoPtr) {
        const auto* e = static_cast<const TDateiEintrag*>(event.infoPtr);
        auto* dialog = dynamic_cast<TFileDialog*>(owner);
        std::string wildcard = dialog ? dialog->wildCard : std::string("*.*");
        data = e->verzeichnis ? e->name + "/" + wildcard : e->name;
        data.resize(std::min(data.size(), static_cast<std::size_t>(maxLen)));
        selectAll(false);
        drawView();
    }
}

// --- file list

TFileList::TFileList(const TRect& bounds, TScrollBar* hScrollBar) : TListViewer(bounds, 2, hScrollBar, nullptr) {
    // A page is two columns of size.y entries.
    if (hScrollBar) hScrollBar->setParams(0, 0, 0, size.y * 2, 1);
}

// Null outside the list, which covers the focus at 0 in an empty one.
const TDateiEintrag* TFileList::eintrag(int item) const {
    if (item < 0 || item >= static_cast<int>(liste.eintraege.size())) return nullptr;
    return &liste.eintraege[static_cast<std::size_t>(item)];
}

std::string TFileList::getText(int item, int maxLen) {
    const TDateiEintrag* e = eintrag(item);
    if (!e) return {};
    std::string t = e->verzeichnis ? e->name + "/" : e->name;
    return t.substr(0, static_cast<std::size_t>(std::max(maxLen, 0)));
}

void TFileList::focusItem(int item) {
    TListViewer::focusItem(item);
    // Sets the scroll bar only when its value differs, so that an equal value causes no further
    // call.
    if (hScrollBar && hScrollBar->value != focused) hScrollBar->setValue(focused);
    message(owner, evBroadcast, cmFileFocused, const_cast<TDateiEintrag*>(eintrag(focused)));
}

// Reports the focused entry, whatever item is passed.
void TFileList::selectItem(int) {
    message(owner, evBroadcast, cmFileDoubleClicked, const_cast<TDateiEintrag*>(eintrag(focused)));
}

void TFileList::readDirectory(const std::string& verzeichnis, const std::string& wc) {
    wildcard = wc;
    liste = leseDateiliste(verzeichnis, wc);
    // The focus returns to the top before the range changes, as the old position may lie beyond
    // the new list.
    focused = topItem = 0;
    setRange(static_cast<int>(liste.eintraege.size()));
    // Uses the range just set: ten entries give 0 to 9, an empty list 0 to 0.
    if (hScrollBar) hScrollBar->setParams(0, 0, std::max(range - 1, 0), size.y * 2, 1);
    if (liste.zuViele) messageBox("Zu viele Dateien.", mfWarning | mfOKButton);
    // Sends null for an empty directory, which makes the information pane drop its old entry.
    message(owner, evBroadcast, cmFileFocused, const_cast<TDateiEintrag*>(eintrag(0)));
    drawView();
}

// --- information pane

TFileInfoPane::TFileInfoPane(const TRect& bounds) : TView(bounds) { eventMask |= evBroadcast; }

TPalette TFileInfoPane::getPalette() const { return cpInfoPane; }

void TFileInfoPane::draw() {
    uint8_t farbe = static_cast<uint8_t>(getColor(1));
    for (int y = 0; y < size.y; ++y) {
        TDrawBuffer b;
        b.moveChar(0, ' ', farbe, size.x);
        if (y == 0) {
            std::string pfad = verzeichnis + wildcard;
            // A long path shows its end, which names the directory.
            if (static_cast<int>(pfad.size()) > size.x - 2 && size.x > 2)
                pfad = pfad.substr(pfad.size() - static_cast<std::size_t>(size.x - 2));
            b.moveStr(1, pfad, farbe);
        } else if (y == size.y - 1 && hatEintrag) {
            b.moveStr(0, infoZeile(eintrag), farbe);
        }
        writeLine(0, y, size.x, 1, b);
    }
}

void TFileInfoPane::handleEvent(TEvent& event) {
    TView::handleEvent(event);
    if (event.what == evBroadcast && event.command == cmFileFocused) {
        hatEintrag = event.infoPtr != nullptr;
        // Copied, because the list replaces its entries at the next reading while the pane may
        // still have to draw.
        if (hatEintrag) eintrag = *static_cast<const TDateiEintrag*>(event.infoPtr);
        if (auto* d = dynamic_cast<TFileDialog*>(owner)) {
            verzeichnis = d->directory;
            wildcard = d->wildCard;
        }
        drawView();
    }
}

// --- dialog

TFileDialog::TFileDialog(std::string_view aWildCard, std::string title, const std::string& inputName, uint16_t options,
                         uint8_t)
    : TDialog(TRect(15, 1, 64, 20), std::move(title)) {
    eingabeName = inputName;
    dialogOptionen = options;
    // The parameter options hides the member of that name, hence this->.
    this->options |= ofCentered;
    std::string muster(aWildCard.empty() ? std::string_view("*.*") : aWildCard);
    directory = verbindeVerzeichnis(aktuellesVerzeichnis(), verzeichnisTeil(muster));
    wildCard = namensTeil(muster);
    if (wildCard.empty()) wildCard = "*.*";

    fileName = insert(std::make_unique<TFileInputLine>(TRect(3, 3, 31, 4), int(kLaengsterPfad)));
    fileName->data = wildCard;
    insert(std::make_unique<TLabel>(TRect(2, 2, 3 + cstrLen(inputName), 3), inputName, fileName));

    auto* balken = insert(std::make_unique<TScrollBar>(TRect(3, 14, 34, 15)));
    fileList = insert(std::make_unique<TFileList>(TRect(3, 6, 34, 14), balken));
    std::string dateienText = dateidialogText(TDateidialogText::dateien);
    insert(std::make_unique<TLabel>(TRect(2, 5, 3 + cstrLen(dateienText), 6), dateienText, fileList));

    int y = 3;
    // Places the buttons from top to bottom, each two rows high and three below the last, so
    // omitted ones leave no gap.
    auto knopf = [this, &y](std::string text, uint16_t befehl, uint8_t flags) {
        insert(std::make_unique<TButton>(TRect(35, y, 46, y + 2), std::move(text), befehl, flags));
        y += 3;
    };
    const bool mitOeffnen = options & fdOpenButton;
    if (mitOeffnen) knopf(dateidialogText(TDateidialogText::oeffnen), cmFileOpen, bfDefault);
    // Only one of these buttons becomes the default: Open before OK, and Replace only when both
    // are absent.
    if (options & fdOKButton) knopf(knopfOK(), cmFileOpen, mitOeffnen ? bfNormal : bfDefault);
    if (options & fdReplaceButton)
        knopf(dateidialogText(TDateidialogText::ersetzen), cmFileReplace,
              (options & (fdOpenButton | fdOKButton)) ? bfNormal : bfDefault);
    if (options & fdClearButton) knopf(dateidialogText(TDateidialogText::loeschen), cmFileClear, bfNormal);
    knopf(dateidialogText(TDateidialogText::abbruch), cmCancel, bfNormal);
    if (options & fdHelpButton) knopf(dateidialogText(TDateidialogText::hilfe), cmHelp, bfNormal);

    infoPane = insert(std::make_unique<TFileInfoPane>(TRect(1, 16, 48, 18)));
    infoPane->verzeichnis = directory;
    infoPane->wildcard = wildCard;

    // Comes after the pane is inserted, since readDirectory uses both fileList and infoPane.
    if (!(options & fdNoLoadDir)) readDirectory();
    fileName->select();
}

void TFileDialog::readDirectory() {
    fileList->readDirectory(directory, wildCard);
    infoPane->verzeichnis = directory;
    infoPane->wildcard = wildCard;
    infoPane->drawView();
}

// A name with a leading slash or backslash starts at the root, any other at the current directory.
std::string TFileDialog::getFileName() const {
    std::string name = ohneRaender(fileName ? fileName->data : std::string());
    std::string pfad = (!name.empty() && (name[0] == '/' || name[0] == '\\'))
                           ? verbindeVerzeichnis("/", verzeichnisTeil(name)) + namensTeil(name)
                           : verbindeVerzeichnis(directory, verzeichnisTeil(name)) + namensTeil(name);
    std::string teil = namensTeil(pfad);
    std::string ext = erweiterungVon(wildCard);
    // A name without a dot takes the extension of the wildcard: "BRIEF" with "*.TXT" becomes
    // "BRIEF.TXT". With "*.*" nothing is added, as ".*" is itself a wildcard.
    if (!teil.empty() && teil.find('.') == std::string::npos && ext.size() > 1 && !istWildcard(ext)) pfad += ext;
    return pfad;
}

void TFileDialog::setzeDateiname(std::string_view name) {
    if (!fileName) return;
    fileName->setText(name);
}

std::size_t TFileDialog::dataSize() { return fileName ? fileName->dataSize() : 0; }

void TFileDialog::getData(std::span<std::byte> rec) {
    if (fileName) fileName->getData(rec);
}

void TFileDialog::setData(std::span<const std::byte> rec) {
    if (fileName) fileName->setData(rec);
}

void TFileDialog::handleEvent(TEvent& event) {
    TDialog::handleEvent(event);
    if (event.what == evCommand) {
        switch (event.command) {
            case cmFileOpen:
            case cmFileReplace:
            case cmFileClear:
                // Outside a modal run the command is left in the event for others to handle.
                if (state & sfModal) {
                    endModal(event.command);
                    clearEvent(event);
                }
                break;
            default: break;
        }
    } else if (event.what == evBroadcast && event.command == cmFileDoubleClicked) {
        // A double click is turned into a queued cmOK command, and the broadcast ends here.
        TEvent ok = TEvent::befehl(cmOK);
        putEvent(ok);
        clearEvent(event);
    }
}

// Returns true only for a file name the dialog may close with. A change of directory also returns
// false, though it succeeded, because the user still has to choose a file there.
bool TFileDialog::pruefeEingabe() {
    std::string name = ohneRaender(fileName->data);
    std::string absolut = (!name.empty() && (name[0] == '/' || name[0] == '\\')) ? name : directory + name;
    std::string verzeichnisPfad = verbindeVerzeichnis("/", verzeichnisTeil(absolut));
    std::string teil = namensTeil(absolut);
    // A wildcard sets both directory and pattern. The directory is checked first, so a wrong one
    // leaves the list as it was.
    if (istWildcard(absolut)) {
        if (!istVerzeichnis(verzeichnisPfad)) {
            messageBox("Ungültiges Laufwerk oder Verzeichnis."_cp, mfError | mfOKButton);
            return false;
        }
        directory = echtesVerzeichnis(verzeichnisPfad);
        wildCard = teil;
        fileName->setText(wildCard);
        readDirectory();
        fileName->select();
        return false;
    }
    // A directory alone keeps the present wildcard. In "/DATEN/" the input "BRIEFE" becomes
    // "/DATEN/BRIEFE/"; the added slash marks the last part as a directory.
    if (teil.empty() || istVerzeichnis(absolut)) {
        std::string neu = verbindeVerzeichnis("/", absolut + (teil.empty() ? "" : "/"));
        if (!istVerzeichnis(neu)) {
            messageBox("Ungültiges Laufwerk oder Verzeichnis."_cp, mfError | mfOKButton);
            return false;
        }
        directory = echtesVerzeichnis(neu);
        fileName->setText(wildCard);
        readDirectory();
        fileName->select();
        return false;
    }
    // Only the directory has to exist; whether the file does is not checked here.
    if (!istVerzeichnis(verzeichnisPfad)) {
        messageBox("Ungültiges Laufwerk oder Verzeichnis."_cp, mfError | mfOKButton);
        return false;
    }
    if (!istGueltigerDateiname(teil)) {
        messageBox("Ungültiger Dateiname."_cp, mfError | mfOKButton);
        return false;
    }
    return true;
}

// Can change the directory and reload the list through pruefeEingabe, so it is more than a query.
// Cancelling and cmValid skip the name check, and so does cmFileClear once TDialog agrees.
bool TFileDialog::valid(uint16_t command) {
    if (command == cmValid || command == cmCancel) return TDialog::valid(command);
    if (!TDialog::valid(command)) return false;
    if (!fileName || command == cmFileClear) return true;
    return pruefeEingabe();
}
