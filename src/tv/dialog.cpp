/*
 * Translates Esc and Enter into events and lets the closing commands end a modal run. Esc is not
 * acted on directly: it queues cmCancel, which comes back through handleEvent as a command and
 * only then reaches endModal.
 */
#include "tv/dialog.h"

TDialog::TDialog(const TRect& bounds, std::string title) : TWindow(bounds, std::move(title), wnNoNumber) {
    growMode = 0;
    flags = wfMove | wfClose;
    palette = wpGrayWindow;
}

TPalette TDialog::getPalette() const { return cpDialog; }

void TDialog::handleEvent(TEvent& event) {
    // The controls see the event first; one that they clear no longer matches the cases below.
    TWindow::handleEvent(event);
    switch (event.what) {
        case evKeyDown:
            if (event.keyCode == kbEsc) {
                // While cancelling is disabled, Esc does nothing: the question must be answered.
                if (commandEnabled(cmCancel)) {
                    TEvent abbruch = TEvent::befehl(cmCancel);
                    putEvent(abbruch);
                }
                clearEvent(event);
            } else if (event.keyCode == kbEnter) {
                // A broadcast, so that the button acting as default can answer it wherever the
                // focus is.
                TEvent vorgabe = TEvent::befehl(cmDefault, nullptr, evBroadcast);
                putEvent(vorgabe);
                clearEvent(event);
            }
            break;
        case evCommand:
            switch (event.command) {
                case cmOK:
                case cmCancel:
                case cmYes:
                case cmNo:
                    if (state & sfModal) {
                        if (commandEnabled(event.command)) endModal(event.command);
                        // Cleared even when the command is disabled, so it travels no further.
                        clearEvent(event);
                    }
                    break;
                default: break;
            }
            break;
        default: break;
    }
}

bool TDialog::valid(uint16_t command) { return command == cmCancel || TGroup::valid(command); }
