// Reading the shared settings from the preferences store at start-up, and the
// key names every writer uses. A damaged store never crashes or misdraws the
// program: each key that does not hold a sensible value gives the value an
// empty store gives.
#pragma once

#include <QString>

class App;
class AsetusVarasto;

namespace PreferenceModule {

inline const QString KatketytKentat = QStringLiteral("KatketytKentat");
inline const QString LeveaIkkuna = QStringLiteral("LeveaIkkuna");
inline const QString VariTeemanSavy = QStringLiteral("VariTeemanSavy");
inline const QString VariTeemanPohjaSavy = QStringLiteral("VariTeemanPohjaSavy");
inline const QString AktiivinenMitta = QStringLiteral("AktiivinenMitta");
inline const QString TulostusAsetukset = QStringLiteral("TulostusAsetukset");
inline const QString IkkunaTop = QStringLiteral("IkkunaTop");
inline const QString IkkunaLeft = QStringLiteral("IkkunaLeft");

inline QString KatketytKentatAvain(int yksikko) { return KatketytKentat + QString::number(yksikko); }

// Fills the fields of `app` from `varasto`.
void LoadPrefs(App& app, const AsetusVarasto& varasto);

} // namespace PreferenceModule
