// SPDX-License-Identifier: GPL-3.0-or-later
// Localised texts: looked up by key through Qt's translators (id-based
// catalogues, the key being the message id), with the English default when no
// translation is installed.
#pragma once

#include <QString>

#include <string>
#include <string_view>
#include <vector>

// The translation of the message id `avain`, or `oletus`.
QString Kaanna(const char* avain, const char* oletus);
// The same for core, whose lookup hook has exactly this form.
std::string KaannaStd(std::string_view avain, std::string_view oletus);

// One function per text; each key is "Kielimoduli." and the function's name.
namespace Kielimoduli {
QString kMenuArkisto();
QString kMenuUusi();
QString kMenuSulje();
QString kMenuTallennaNauha();
QString kMenuVieNauha();
QString kMenuArkinMaarittely();
QString kMenuTulostaNauha();
QString kMenuLopetaOhjelma();
QString kMenuMuokkaa();
QString kMenuPeru();
QString kMenuLeikkaa();
QString kMenuKopioi();
QString kMenuSijoita();
QString kMenuPoista();
QString kMenuValitseKaikki();
QString kMenuTietojaOhjelmasta();
QString kMenuNayta();
QString kNaytaPaperiNauha();
QString kKatkePaperinauha();
QString k_katke_desimaalituuma();
QString k_katke_cm();
QString k_katke_piste();
QString k_katke_pica();
QString k_katke_fraktaalituuma();
QString k_nayta_desimaalituuma();
QString k_nayta_cm();
QString k_nayta_piste();
QString k_nayta_pica();
QString k_nayta_murtolukutuuma();
QString k_aseta_vari();
QString k_pohjavari();
QString k_korostusvari();
QString k_WindowMenuLocalizedText();
QString k_MinimizeLocalizedText();
QString k_ZoomLocalizedText();
QString k_BringAllToFrontLocalizedText();
QString k_HelpMenuLocalizedText();
// The hidden cm/mm switch of the View menu.
QString kMenuMmCm();
// The About box's line under the name and version.
QString kTietojaKuvaus();
// The printed page's footer; %1 is the page number.
QString kSivunumero();
// The report of a tape that could not be saved: its title, and its text with
// %1 the file and %2 the system's reason.
QString kTallennusVirheOtsikko();
QString kTallennusVirhe();
// The title of the same report for an export.
QString kVientiVirheOtsikko();
// The reason given when no program reads the named pipe a tape is saved to.
QString kTallennusEiLukijaa();

struct Avain {
    const char* avain;
    const char* oletus;
};
// Every message id the program looks up, with its English default: the texts
// above and core's unit labels ("kiinteat.…").
const std::vector<Avain>& KaikkiAvaimet();

// A name or description for assistive technology, looked up by its English
// text (the id is "Saavutettavuus." and that text).
QString Saavutettava(const char* englanniksi);
} // namespace Kielimoduli
