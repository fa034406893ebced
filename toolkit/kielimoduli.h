// Localised texts: looked up by key through Qt's translators, with the
// English default when no translation is installed.
#pragma once

#include <QString>

#include <string>
#include <string_view>

// The translation of `avain` in the "Pintorel" context, or `oletus`.
QString Kaanna(const char* avain, const char* oletus);
// The same for core, whose lookup hook has exactly this form.
std::string KaannaStd(std::string_view avain, std::string_view oletus);

// One function per text; each key is "Kielimoduli." and the function's name.
namespace Kielimoduli {
QString kMenuArkisto();
QString kMenuUusi();
QString kMenuSulje();
QString kMenuTallennaNauha();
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
// Saving the tape: the error report's title, its text with the file (%1) and
// the reason (%2), and the reason given when no program reads a named pipe.
QString kTallennusVirheOtsikko();
QString kTallennusVirhe();
QString kTallennusEiLukijaa();
} // namespace Kielimoduli
