#include "kielimoduli.h"

#include <QCoreApplication>

QString Kaanna(const char* avain, const char* oletus) {
    const QString kaannos = QCoreApplication::translate("Pintorel", avain);
    // Without a translation Qt hands back the key itself.
    if (kaannos == QString::fromUtf8(avain)) return QString::fromUtf8(oletus);
    return kaannos;
}

std::string KaannaStd(std::string_view avain, std::string_view oletus) {
    const std::string a(avain);
    const std::string o(oletus);
    return Kaanna(a.c_str(), o.c_str()).toStdString();
}

namespace Kielimoduli {
QString kMenuArkisto() {
    return Kaanna("Kielimoduli.kMenuArkisto", "&File");
}
QString kMenuUusi() {
    return Kaanna("Kielimoduli.kMenuUusi", "New");
}
QString kMenuSulje() {
    return Kaanna("Kielimoduli.kMenuSulje", "Close");
}
QString kMenuTallennaNauha() {
    return Kaanna("Kielimoduli.kMenuTallennaNauha", "Save Tape As…");
}
QString kMenuArkinMaarittely() {
    return Kaanna("Kielimoduli.kMenuArkinMaarittely", "Page Setup…");
}
QString kMenuTulostaNauha() {
    return Kaanna("Kielimoduli.kMenuTulostaNauha", "Print Tape…");
}
QString kMenuLopetaOhjelma() {
    return Kaanna("Kielimoduli.kMenuLopetaOhjelma", "Quit");
}
QString kMenuMuokkaa() {
    return Kaanna("Kielimoduli.kMenuMuokkaa", "&Edit");
}
QString kMenuPeru() {
    return Kaanna("Kielimoduli.kMenuPeru", "Undo");
}
QString kMenuLeikkaa() {
    return Kaanna("Kielimoduli.kMenuLeikkaa", "Cut");
}
QString kMenuKopioi() {
    return Kaanna("Kielimoduli.kMenuKopioi", "Copy");
}
QString kMenuSijoita() {
    return Kaanna("Kielimoduli.kMenuSijoita", "Paste");
}
QString kMenuPoista() {
    return Kaanna("Kielimoduli.kMenuPoista", "Delete");
}
QString kMenuValitseKaikki() {
    return Kaanna("Kielimoduli.kMenuValitseKaikki", "Select All");
}
QString kMenuTietojaOhjelmasta() {
    return Kaanna("Kielimoduli.kMenuTietojaOhjelmasta", "About Pintorel");
}
QString kMenuNayta() {
    return Kaanna("Kielimoduli.kMenuNayta", "&View");
}
QString kNaytaPaperiNauha() {
    return Kaanna("Kielimoduli.kNaytaPaperiNauha", "Show Paper Tape");
}
QString kKatkePaperinauha() {
    return Kaanna("Kielimoduli.kKatkePaperinauha", "Hide Paper Tape");
}
QString k_katke_desimaalituuma() {
    return Kaanna("Kielimoduli.k_katke_desimaalituuma", "Hide decimal inch");
}
QString k_katke_cm() {
    return Kaanna("Kielimoduli.k_katke_cm", "Hide cm");
}
QString k_katke_piste() {
    return Kaanna("Kielimoduli.k_katke_piste", "Hide pt");
}
QString k_katke_pica() {
    return Kaanna("Kielimoduli.k_katke_pica", "Hide pica");
}
QString k_katke_fraktaalituuma() {
    return Kaanna("Kielimoduli.k_katke_fraktaalituuma", "Hide fractional inch");
}
QString k_nayta_desimaalituuma() {
    return Kaanna("Kielimoduli.k_nayta_desimaalituuma", "Show decimal inch");
}
QString k_nayta_cm() {
    return Kaanna("Kielimoduli.k_nayta_cm", "Show cm");
}
QString k_nayta_piste() {
    return Kaanna("Kielimoduli.k_nayta_piste", "Show pt");
}
QString k_nayta_pica() {
    return Kaanna("Kielimoduli.k_nayta_pica", "Show pica");
}
QString k_nayta_murtolukutuuma() {
    return Kaanna("Kielimoduli.k_nayta_murtolukutuuma", "Show fractional inch");
}
QString k_aseta_vari() {
    return Kaanna("Kielimoduli.k_aseta_vari", "Set Color");
}
QString k_pohjavari() {
    return Kaanna("Kielimoduli.k_pohjavari", "Background Color");
}
QString k_korostusvari() {
    return Kaanna("Kielimoduli.k_korostusvari", "Highlight color");
}
QString k_WindowMenuLocalizedText() {
    return Kaanna("Kielimoduli.k_WindowMenuLocalizedText", "&Window");
}
QString k_MinimizeLocalizedText() {
    return Kaanna("Kielimoduli.k_MinimizeLocalizedText", "Minimize");
}
QString k_ZoomLocalizedText() {
    return Kaanna("Kielimoduli.k_ZoomLocalizedText", "Zoom");
}
QString k_BringAllToFrontLocalizedText() {
    return Kaanna("Kielimoduli.k_BringAllToFrontLocalizedText", "Bring All To Front");
}
QString k_HelpMenuLocalizedText() {
    return Kaanna("Kielimoduli.k_HelpMenuLocalizedText", "&Help");
}
} // namespace Kielimoduli
