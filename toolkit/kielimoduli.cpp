// SPDX-License-Identifier: GPL-3.0-or-later
#include "kielimoduli.h"

#include <QCoreApplication>

#include <cstring>

QString Kaanna(const char* avain, const char* oletus) {
    const QString kaannos = qtTrId(avain);
    // Without a translation Qt hands back the id itself.
    if (kaannos == QLatin1String(avain)) return QString::fromUtf8(oletus);
    return kaannos;
}

std::string KaannaStd(std::string_view avain, std::string_view oletus) {
    const std::string a(avain);
    const std::string o(oletus);
    return Kaanna(a.c_str(), o.c_str()).toStdString();
}

namespace Kielimoduli {

const std::vector<Avain>& KaikkiAvaimet() {
    // The one list of ids and English texts. lupdate reads each id from
    // QT_TRID_NOOP and its source text from the //% line above it, so the two
    // texts of a row are kept the same (a test compares them with the .ts files).
    static const std::vector<Avain> avaimet = {
        //% "&File"
        {QT_TRID_NOOP("Kielimoduli.kMenuArkisto"), "&File"},
        //% "New"
        {QT_TRID_NOOP("Kielimoduli.kMenuUusi"), "New"},
        //% "Close"
        {QT_TRID_NOOP("Kielimoduli.kMenuSulje"), "Close"},
        //% "Save Tape As…"
        {QT_TRID_NOOP("Kielimoduli.kMenuTallennaNauha"), "Save Tape As…"},
        //: File menu: every shown unit's tape side by side as tab- or comma-separated values
        //% "Export Tape…"
        {QT_TRID_NOOP("Kielimoduli.kMenuVieNauha"), "Export Tape…"},
        //% "Page Setup…"
        {QT_TRID_NOOP("Kielimoduli.kMenuArkinMaarittely"), "Page Setup…"},
        //% "Print Tape…"
        {QT_TRID_NOOP("Kielimoduli.kMenuTulostaNauha"), "Print Tape…"},
        //% "Quit"
        {QT_TRID_NOOP("Kielimoduli.kMenuLopetaOhjelma"), "Quit"},
        //% "&Edit"
        {QT_TRID_NOOP("Kielimoduli.kMenuMuokkaa"), "&Edit"},
        //% "Undo"
        {QT_TRID_NOOP("Kielimoduli.kMenuPeru"), "Undo"},
        //% "Cut"
        {QT_TRID_NOOP("Kielimoduli.kMenuLeikkaa"), "Cut"},
        //: Edit menu and context menus; the copy-special item appends two spaces and the quoted
        //: value
        //% "Copy"
        {QT_TRID_NOOP("Kielimoduli.kMenuKopioi"), "Copy"},
        //% "Paste"
        {QT_TRID_NOOP("Kielimoduli.kMenuSijoita"), "Paste"},
        //% "Delete"
        {QT_TRID_NOOP("Kielimoduli.kMenuPoista"), "Delete"},
        //% "Select All"
        {QT_TRID_NOOP("Kielimoduli.kMenuValitseKaikki"), "Select All"},
        //% "About Pintorel"
        {QT_TRID_NOOP("Kielimoduli.kMenuTietojaOhjelmasta"), "About Pintorel"},
        //% "&View"
        {QT_TRID_NOOP("Kielimoduli.kMenuNayta"), "&View"},
        //% "Show Paper Tape"
        {QT_TRID_NOOP("Kielimoduli.kNaytaPaperiNauha"), "Show Paper Tape"},
        //% "Hide Paper Tape"
        {QT_TRID_NOOP("Kielimoduli.kKatkePaperinauha"), "Hide Paper Tape"},
        //% "Hide decimal inch"
        {QT_TRID_NOOP("Kielimoduli.k_katke_desimaalituuma"), "Hide decimal inch"},
        //: Display panel context menu; "cm" is left as it is (it reads cm even while millimetres
        //: are shown)
        //% "Hide cm"
        {QT_TRID_NOOP("Kielimoduli.k_katke_cm"), "Hide cm"},
        //% "Hide pt"
        {QT_TRID_NOOP("Kielimoduli.k_katke_piste"), "Hide pt"},
        //% "Hide pica"
        {QT_TRID_NOOP("Kielimoduli.k_katke_pica"), "Hide pica"},
        //% "Hide fractional inch"
        {QT_TRID_NOOP("Kielimoduli.k_katke_fraktaalituuma"), "Hide fractional inch"},
        //% "Show decimal inch"
        {QT_TRID_NOOP("Kielimoduli.k_nayta_desimaalituuma"), "Show decimal inch"},
        //: Display panel context menu; "cm" is left as it is
        //% "Show cm"
        {QT_TRID_NOOP("Kielimoduli.k_nayta_cm"), "Show cm"},
        //% "Show pt"
        {QT_TRID_NOOP("Kielimoduli.k_nayta_piste"), "Show pt"},
        //% "Show pica"
        {QT_TRID_NOOP("Kielimoduli.k_nayta_pica"), "Show pica"},
        //% "Show fractional inch"
        {QT_TRID_NOOP("Kielimoduli.k_nayta_murtolukutuuma"), "Show fractional inch"},
        //: Shows the two hue sliders of the colour theme
        //% "Set Color"
        {QT_TRID_NOOP("Kielimoduli.k_aseta_vari"), "Set Color"},
        //: Caption of the background hue slider (narrow space)
        //% "Background Color"
        {QT_TRID_NOOP("Kielimoduli.k_pohjavari"), "Background Color"},
        //: Caption of the highlight hue slider (narrow space)
        //% "Highlight color"
        {QT_TRID_NOOP("Kielimoduli.k_korostusvari"), "Highlight color"},
        //% "&Window"
        {QT_TRID_NOOP("Kielimoduli.k_WindowMenuLocalizedText"), "&Window"},
        //% "Minimize"
        {QT_TRID_NOOP("Kielimoduli.k_MinimizeLocalizedText"), "Minimize"},
        //% "Zoom"
        {QT_TRID_NOOP("Kielimoduli.k_ZoomLocalizedText"), "Zoom"},
        //% "Bring All To Front"
        {QT_TRID_NOOP("Kielimoduli.k_BringAllToFrontLocalizedText"), "Bring All To Front"},
        //% "&Help"
        {QT_TRID_NOOP("Kielimoduli.k_HelpMenuLocalizedText"), "&Help"},
        //: View menu item switching millimetres and centimetres; hidden
        //% "mm <-> cm"
        {QT_TRID_NOOP("Kielimoduli.kMenuMmCm"), "mm <-> cm"},
        //% "A measurement calculator for people who lay out printed pages."
        {QT_TRID_NOOP("Kielimoduli.kTietojaKuvaus"),
         "A measurement calculator for people who lay out printed pages."},
        //: Footer of a printed page; %1 is the page number
        //% "- %1 -"
        {QT_TRID_NOOP("Kielimoduli.kSivunumero"), "- %1 -"},
        //% "Save Tape"
        {QT_TRID_NOOP("Kielimoduli.kTallennusVirheOtsikko"), "Save Tape"},
        //% "Export Tape"
        {QT_TRID_NOOP("Kielimoduli.kVientiVirheOtsikko"), "Export Tape"},
        //: %1 is the file, %2 the reason the system gives
        //% "The tape could not be saved to \"%1\": %2"
        {QT_TRID_NOOP("Kielimoduli.kTallennusVirhe"), "The tape could not be saved to \"%1\": %2"},
        //: The reason a tape could not be saved to a named pipe
        //% "no program is reading from it"
        {QT_TRID_NOOP("Kielimoduli.kTallennusEiLukijaa"), "no program is reading from it"},
        // What screen readers say of the controls; the id is the English text.
        //: Accessible name of the text field that holds the number being typed
        //% "Input"
        {QT_TRID_NOOP("Saavutettavuus.Input"), "Input"},
        //: Description of the input field; %1 is the active unit
        //% "Unit: %1"
        {QT_TRID_NOOP("Saavutettavuus.Unit: %1"), "Unit: %1"},
        //% "Color settings"
        {QT_TRID_NOOP("Saavutettavuus.Color settings"), "Color settings"},
        //% "Highlight hue"
        {QT_TRID_NOOP("Saavutettavuus.Highlight hue"), "Highlight hue"},
        //% "Tints the active display and the result rows"
        {QT_TRID_NOOP("Saavutettavuus.Tints the active display and the result rows"),
         "Tints the active display and the result rows"},
        //% "Background hue"
        {QT_TRID_NOOP("Saavutettavuus.Background hue"), "Background hue"},
        //% "Tints the window background"
        {QT_TRID_NOOP("Saavutettavuus.Tints the window background"), "Tints the window background"},
        //: What the fraction key types
        //% "inch mark, then fraction bar"
        {QT_TRID_NOOP("Saavutettavuus.inch mark, then fraction bar"),
         "inch mark, then fraction bar"},
        //: What the pica key types
        //% "mark between picas and points"
        {QT_TRID_NOOP("Saavutettavuus.mark between picas and points"),
         "mark between picas and points"},
        //: Spoken operator
        //% "equals"
        {QT_TRID_NOOP("Saavutettavuus.equals"), "equals"},
        //% "Keypad"
        {QT_TRID_NOOP("Saavutettavuus.Keypad"), "Keypad"},
        //% "Close color settings"
        {QT_TRID_NOOP("Saavutettavuus.Close color settings"), "Close color settings"},
        //: Spoken name of the fraction key
        //% "fraction"
        {QT_TRID_NOOP("Saavutettavuus.fraction"), "fraction"},
        //: Spoken name of the pica key
        //% "pica"
        {QT_TRID_NOOP("Saavutettavuus.pica"), "pica"},
        //: Spoken name of the clear key
        //% "clear"
        {QT_TRID_NOOP("Saavutettavuus.clear"), "clear"},
        //: Spoken name of the delete key
        //% "delete"
        {QT_TRID_NOOP("Saavutettavuus.delete"), "delete"},
        //: Spoken operator
        //% "divided by"
        {QT_TRID_NOOP("Saavutettavuus.divided by"), "divided by"},
        //: Spoken operator
        //% "times"
        {QT_TRID_NOOP("Saavutettavuus.times"), "times"},
        //: Spoken operator
        //% "minus"
        {QT_TRID_NOOP("Saavutettavuus.minus"), "minus"},
        //: Spoken operator
        //% "plus"
        {QT_TRID_NOOP("Saavutettavuus.plus"), "plus"},
        //: Spoken name of the Enter key
        //% "Enter"
        {QT_TRID_NOOP("Saavutettavuus.Enter"), "Enter"},
        //: Spoken name of the separator key
        //% "decimal separator"
        {QT_TRID_NOOP("Saavutettavuus.decimal separator"), "decimal separator"},
        //: Description of the tape header
        //% "Unit of the paper tape"
        {QT_TRID_NOOP("Saavutettavuus.Unit of the paper tape"), "Unit of the paper tape"},
        //: Accessible name of a tape; %1 is its unit
        //% "%1 tape"
        {QT_TRID_NOOP("Saavutettavuus.%1 tape"), "%1 tape"},
        //: Tape column
        //% "Operator"
        {QT_TRID_NOOP("Saavutettavuus.Operator"), "Operator"},
        //: Tape column
        //% "Value"
        {QT_TRID_NOOP("Saavutettavuus.Value"), "Value"},
        // core's unit labels, looked up through KaannaStd.
        //: Unit label: as is on the display panel; menus and the tape header capitalise each word
        //% "decimal inch"
        {QT_TRID_NOOP("kiinteat.k_decimal_inch"), "decimal inch"},
        //: Unit label of the typographic point: as is on the display panel; menus and the tape
        //: header capitalise each word
        //% "pt"
        {QT_TRID_NOOP("kiinteat.k_piste"), "pt"},
        //: Unit label: as is on the display panel; menus and the tape header capitalise each word
        //% "pica"
        {QT_TRID_NOOP("kiinteat.k_pica"), "pica"},
        //: Unit label: as is on the display panel; menus and the tape header capitalise each word
        //% "fractional inch"
        {QT_TRID_NOOP("kiinteat.k_fractional_inch"), "fractional inch"},
    };
    return avaimet;
}

namespace {

QString Teksti(const char* avain) {
    for (const Avain& a : KaikkiAvaimet())
        if (std::strcmp(a.avain, avain) == 0) return Kaanna(a.avain, a.oletus);
    return QString::fromLatin1(avain);
}

} // namespace

QString kMenuArkisto() {
    return Teksti("Kielimoduli.kMenuArkisto");
}
QString kMenuUusi() {
    return Teksti("Kielimoduli.kMenuUusi");
}
QString kMenuSulje() {
    return Teksti("Kielimoduli.kMenuSulje");
}
QString kMenuTallennaNauha() {
    return Teksti("Kielimoduli.kMenuTallennaNauha");
}
QString kMenuArkinMaarittely() {
    return Teksti("Kielimoduli.kMenuArkinMaarittely");
}
QString kMenuTulostaNauha() {
    return Teksti("Kielimoduli.kMenuTulostaNauha");
}
QString kMenuLopetaOhjelma() {
    return Teksti("Kielimoduli.kMenuLopetaOhjelma");
}
QString kMenuMuokkaa() {
    return Teksti("Kielimoduli.kMenuMuokkaa");
}
QString kMenuPeru() {
    return Teksti("Kielimoduli.kMenuPeru");
}
QString kMenuLeikkaa() {
    return Teksti("Kielimoduli.kMenuLeikkaa");
}
QString kMenuKopioi() {
    return Teksti("Kielimoduli.kMenuKopioi");
}
QString kMenuSijoita() {
    return Teksti("Kielimoduli.kMenuSijoita");
}
QString kMenuPoista() {
    return Teksti("Kielimoduli.kMenuPoista");
}
QString kMenuValitseKaikki() {
    return Teksti("Kielimoduli.kMenuValitseKaikki");
}
QString kMenuTietojaOhjelmasta() {
    return Teksti("Kielimoduli.kMenuTietojaOhjelmasta");
}
QString kMenuNayta() {
    return Teksti("Kielimoduli.kMenuNayta");
}
QString kNaytaPaperiNauha() {
    return Teksti("Kielimoduli.kNaytaPaperiNauha");
}
QString kKatkePaperinauha() {
    return Teksti("Kielimoduli.kKatkePaperinauha");
}
QString k_katke_desimaalituuma() {
    return Teksti("Kielimoduli.k_katke_desimaalituuma");
}
QString k_katke_cm() {
    return Teksti("Kielimoduli.k_katke_cm");
}
QString k_katke_piste() {
    return Teksti("Kielimoduli.k_katke_piste");
}
QString k_katke_pica() {
    return Teksti("Kielimoduli.k_katke_pica");
}
QString k_katke_fraktaalituuma() {
    return Teksti("Kielimoduli.k_katke_fraktaalituuma");
}
QString k_nayta_desimaalituuma() {
    return Teksti("Kielimoduli.k_nayta_desimaalituuma");
}
QString k_nayta_cm() {
    return Teksti("Kielimoduli.k_nayta_cm");
}
QString k_nayta_piste() {
    return Teksti("Kielimoduli.k_nayta_piste");
}
QString k_nayta_pica() {
    return Teksti("Kielimoduli.k_nayta_pica");
}
QString k_nayta_murtolukutuuma() {
    return Teksti("Kielimoduli.k_nayta_murtolukutuuma");
}
QString k_aseta_vari() {
    return Teksti("Kielimoduli.k_aseta_vari");
}
QString k_pohjavari() {
    return Teksti("Kielimoduli.k_pohjavari");
}
QString k_korostusvari() {
    return Teksti("Kielimoduli.k_korostusvari");
}
QString k_WindowMenuLocalizedText() {
    return Teksti("Kielimoduli.k_WindowMenuLocalizedText");
}
QString k_MinimizeLocalizedText() {
    return Teksti("Kielimoduli.k_MinimizeLocalizedText");
}
QString k_ZoomLocalizedText() {
    return Teksti("Kielimoduli.k_ZoomLocalizedText");
}
QString k_BringAllToFrontLocalizedText() {
    return Teksti("Kielimoduli.k_BringAllToFrontLocalizedText");
}
QString k_HelpMenuLocalizedText() {
    return Teksti("Kielimoduli.k_HelpMenuLocalizedText");
}
QString kMenuMmCm() {
    return Teksti("Kielimoduli.kMenuMmCm");
}
QString kTietojaKuvaus() {
    return Teksti("Kielimoduli.kTietojaKuvaus");
}
QString kSivunumero() {
    return Teksti("Kielimoduli.kSivunumero");
}
QString kMenuVieNauha() {
    return Teksti("Kielimoduli.kMenuVieNauha");
}
QString kVientiVirheOtsikko() {
    return Teksti("Kielimoduli.kVientiVirheOtsikko");
}
QString kTallennusVirheOtsikko() {
    return Teksti("Kielimoduli.kTallennusVirheOtsikko");
}
QString kTallennusVirhe() {
    return Teksti("Kielimoduli.kTallennusVirhe");
}
QString kTallennusEiLukijaa() {
    return Teksti("Kielimoduli.kTallennusEiLukijaa");
}

QString Saavutettava(const char* englanniksi) {
    const std::string avain = std::string("Saavutettavuus.") + englanniksi;
    for (const Avain& a : KaikkiAvaimet())
        if (avain == a.avain) return Kaanna(a.avain, a.oletus);
    return QString::fromUtf8(englanniksi);
}

} // namespace Kielimoduli
