// SPDX-License-Identifier: GPL-3.0-or-later
// The calculator window: its controls at their design geometry, its opening,
// the unit choice, the layout that follows the shown units, the colour group,
// placement and the events that save the window position.
//
// How a key becomes a result: a key typed in the off-screen text field
// (TextField1) goes first to the input rules (Syottosaannot, core/), which may
// handle it (the separator in pica and fraction units, Return) or let the line
// edit insert it. Either way the field's text changes, its change notification
// runs the engine (Laskuri::KasitteleLuku) on the whole text, and the engine
// either gives the live text to the five panel models or, on an operator,
// appends entries, evaluates on "=" and extends the tape's row index. Its two
// listeners bring the panels (repaint) and the tape models (rows appended) up
// to date; the tape views produce each cell's text from the entries when painted.
// While the tapes are kept between runs, the tape listener also tells the
// window's keeper (pidetytnauhat.h), which writes the entries within a second.
#include "laskuriikkuna.h"

#include "asetukset.h"
#include "ikkunanisanta.h"
#include "ikkunantausta.h"
#include "ikkunasaavutettavuus.h"
#include "kangas.h"
#include "kielimoduli.h"
#include "kiinteat.h"
#include "listaluokka.h"
#include "muunnokset.h"
#include "nappaimistokangas.h"
#include "nauhamalli.h"
#include "nauhaotsikko.h"
#include "naytonkoko.h"
#include "naytto.h"
#include "nayttokangas.h"
#include "pidetytnauhat.h"
#include "piirto.h"
#include "sijoitus.h"
#include "tekstikentta.h"
#include "valikkorivi.h"
#include "variryhma.h"

#include <QApplication>
#include <QComboBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QSlider>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr int AlkuKorkeus = 547;
constexpr int PaneelinVasen = 20;
constexpr int PaneelinLeveys = 203;
constexpr int PaneelinKorkeus = 34;
constexpr int PaneelienYla = 32;
constexpr int PaneelienVali = 36;
constexpr std::array<int, 5> PaneelinYlaReuna = {32, 68, 103, 140, 176};
constexpr QRect NappisAlku(20, 229, 203, 296);
constexpr int NappisYlaVali = 17;  // keypad top below the last shown panel
constexpr int NappisAlaVali = 318; // window height below the keypad top
constexpr int NauhaVahennys = 90;  // tape height = window height - 90
constexpr int NauhaVahennysVareilla = 238;
constexpr QRect AktiivinenNauha(266, 65, 200, 0);
constexpr std::array<int, 5> NauhanYlaReuna = {63, 171, 283, 395, 507};
constexpr QRect NauhaAlku(261, 0, 200, 100);
constexpr QRect OtsikkoAlue(261, 32, 200, 20);
constexpr QRect KenttaAlue(-158, 52, 129, 22);
constexpr QRect PopupAlue(-172, 20, 143, 20);
constexpr QPoint RyhmaPiilossa(-289, 386);
constexpr int RyhmaPiiloon = -300;
constexpr int RyhmanVasen = 257;
constexpr int RyhmanYlaVahennys = 161;
constexpr int ValahdysMs = 200;
// Wide enough that tiling the backdrop takes few copies, narrow enough to cost nothing.
constexpr int TaustaliuskanLeveys = 16;

} // namespace

// The text field as the calculator sees it: every change of its text, typed or
// set, raises the notification that runs the engine; appending does not.
class LaskuriIkkuna::Kentta : public SyottoKentta {
public:
    explicit Kentta(TekstiKentta* k) : kentta(k) {
        QObject::connect(kentta, &QLineEdit::textChanged, kentta, [this] { IlmoitaMuutos(); });
    }
    std::string Teksti() const override { return kentta->text().toStdString(); }
    void AsetaTeksti(const std::string& t) override { kentta->setText(QString::fromStdString(t)); }
    void Lisaa(const std::string& t) override { kentta->Lisaa(QString::fromStdString(t)); }
    void KursoriLoppuun() override { kentta->KursoriLoppuun(); }
    TekstiKentta* Ohjain() const { return kentta; }

private:
    TekstiKentta* kentta;
};

LaskuriIkkuna::LaskuriIkkuna(IkkunanIsanta& i)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint),
      isanta(i), asetukset(i.JaetutAsetukset()),
      kentta(std::make_unique<Kentta>(new TekstiKentta())), laskuri(*kentta),
      saannot(laskuri, nappaimistonTila) {
    AsennaIkkunanSaavutettavuus();
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Pintorel"));
    LuoOhjaimet();
    LuoValikot();
    Avautuu();
}

LaskuriIkkuna::~LaskuriIkkuna() {
    qApp->removeEventFilter(this);
    // The controls read the calculation and call back into the window: they go
    // first, quietly, while everything they refer to still exists.
    TextField1->KeyDown = nullptr;
    TextField1->FocusReceived = nullptr;
    TextField1->FocusLost = nullptr;
    TextField1->Sovita = nullptr;
    // Only the field's text signal: disconnecting all of its signals would cut
    // the accessibility cache's watch on its destruction, and the cache would
    // then hand the dead field's interface to whatever widget is made next at
    // the same address.
    QObject::disconnect(TextField1, &QLineEdit::textChanged, nullptr, nullptr);
    for (auto* lista : Lista)
        if (lista) lista->selectionModel()->disconnect(this);
    delete Sisalto;
}

void LaskuriIkkuna::LuoOhjaimet() {
    auto* asettelu = new QVBoxLayout(this);
    asettelu->setContentsMargins(0, 0, 0, 0);
    asettelu->setSpacing(0);
    asettelu->setSizeConstraint(QLayout::SetFixedSize);
    Sisalto = new KangasLuokka(this);
    Sisalto->setObjectName(QStringLiteral("Sisalto"));
    Sisalto->setFixedSize(LeveaLeveys, AlkuKorkeus);
    Sisalto->Piirto = [this](QPainter& g) {
        PiirraTausta(g);
        if (piirretty) return;
        piirretty = true;
        emit Piirretty();
    };
    asettelu->addWidget(Sisalto);

    for (std::size_t i = 0; i < 5; ++i) {
        auto* k = new NayttoKangasLuokka(Sisalto);
        k->setGeometry(PaneelinVasen, PaneelinYlaReuna[i], PaneelinLeveys, PaneelinKorkeus);
        k->AsetaMalli(&laskuri.Kangas(i));
        k->SovelluksenKerroin = [this] { return asetukset.Senttimillikerroin(); };
        const int u = static_cast<int>(i);
        k->MouseDown = [this, u](QPoint) { return Kangas_MouseDown(u); };
        k->ConstructContextualMenu = [this](QMenu& m, QPoint) {
            Kangas_ConstructContextualMenu(m);
        };
        k->ContextualMenuItemSelected = [this, u](const QString& t) {
            Kangas_ContextualMenuItemSelected(u, t);
        };
        k->Avaa();
        Kangas[i] = k;
    }

    TextField1 = kentta->Ohjain();
    TextField1->setParent(Sisalto);
    TextField1->setGeometry(KenttaAlue);
    TextField1->setAttribute(Qt::WA_MacShowFocusRect, false);
    TextField1->KeyDown = [this](QKeyEvent* e) { return TextField1_KeyDown(e); };
    TextField1->FocusReceived = [this] { TextField1_Focus(true); };
    TextField1->FocusLost = [this] { TextField1_Focus(false); };
    TextField1->Sovita = [this](QString& ennen, QString& jalkeen) {
        TextField1_Sovita(ennen, jalkeen);
    };

    PopupMenu1 = new QComboBox(Sisalto);
    PopupMenu1->setGeometry(PopupAlue);
    PopupMenu1->addItems({"tuuma", "cm", "piste", "pica", "fraktaalituuma"});
    // Parked outside the window, the popup and the put-away colour group are
    // hidden as well, so that neither Tab nor assistive technology finds them.
    PopupMenu1->setFocusPolicy(Qt::NoFocus);
    PopupMenu1->hide();
    connect(PopupMenu1, &QComboBox::currentIndexChanged, this,
            [this](int r) { PopupMenu1_SelectionChanged(r); });

    NumeroNappis = new NumeroNappainKangasLuokka(nappaimistonTila, Sisalto);
    NumeroNappis->setGeometry(NappisAlku);
    NumeroNappis->Alkuasetukset();
    NumeroNappis->MouseUp = [this](QPoint p) { NumeroNappis_MouseUp(p.x(), p.y()); };

    TimerPoistaTummennus = new QTimer(this);
    TimerPoistaTummennus->setSingleShot(true);
    TimerPoistaTummennus->setInterval(ValahdysMs);
    connect(TimerPoistaTummennus, &QTimer::timeout, this,
            [this] { TimerPoistaTummennus_Action(); });
    saannot.NappaimistoMuuttui = [this] { NumeroNappis->update(); };
    saannot.KaynnistaAjastin = [this] { TimerPoistaTummennus->start(); };
    saannot.Piippaa = [this] { Piippaa(); };

    // Only the models now: a list view is some of the most costly of the
    // window's controls to build, and four of the five stay hidden.
    for (std::size_t i = 0; i < 5; ++i)
        Mallit[i] = new NauhaMalli(laskuri, static_cast<int>(i), this);

    Nauhaotsikko = new NauhaotsikkoLuokka(Sisalto);
    Nauhaotsikko->setGeometry(OtsikkoAlue);

    GroupBox1 = new VariRyhma(Sisalto);
    GroupBox1->move(RyhmaPiilossa);
    GroupBox1->hide();
    GroupBox1->Suljentapainike->Painettu = [this] { Varisaato(); };
    connect(GroupBox1->Slider1, &QSlider::valueChanged, this,
            [this](int v) { Slider1_ValueChanged(v); });
    connect(GroupBox1->Slider2, &QSlider::valueChanged, this,
            [this](int v) { Slider2_ValueChanged(v); });
    // The sliders' openings: taking the stored hues raises their value-changed
    // events, which carry the hues into this window's panels, swatches and wash.
    GroupBox1->Slider1->setValue(static_cast<int>(asetukset.VariTeemanSavy()));
    GroupBox1->Slider2->setValue(static_cast<int>(asetukset.VariTeemanPohjaSavy()));

    laskuri.PaneelitMuuttuivat = [this] {
        for (auto* k : Kangas)
            k->Paivita();
    };
    laskuri.NauhatMuuttuivat = [this] { LuvutNauhoille(); };

    // The menu bar comes last: making it asks the session bus whether the
    // desktop shows menus itself, and the connection another thread opened at
    // the start has then had the longest to come up. It stays the window's
    // first child, where the accessibility tree and the stacking have it.
    Valikot = new QMenuBar(this);
    Valikot->lower();
    asettelu->setMenuBar(Valikot);

    KytkeSaavutettavuus(*this);
    qApp->installEventFilter(this);
}

ListaLuokka* LaskuriIkkuna::Nauha(std::size_t yksikko) {
    if (Lista[yksikko]) return Lista[yksikko];
    auto* lista = new ListaLuokka(static_cast<int>(yksikko), Sisalto);
    // Among the window's controls the tapes come before the header, as the
    // order of the accessibility tree has them.
    lista->stackUnder(Nauhaotsikko);
    lista->setGeometry(NauhaAlku.translated(0, NauhanYlaReuna[yksikko]));
    lista->AsetaMalli(Mallit[yksikko]);
    lista->Savy = [this] { return asetukset.VariTeemanSavy(); };
    lista->TabPainettu = [this] { TextField1->setFocus(); };
    lista->Palauta = [this, yksikko](int rivi) { Lista_Palauta(static_cast<int>(yksikko), rivi); };
    lista->KopioiTeksti = [] { return Kielimoduli::kMenuKopioi(); };
    connect(lista->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { ValmisteleValikot(); });
    Lista[yksikko] = lista;
    KytkeNauhanSaavutettavuus(*this, *lista, yksikko);
    // The rows it missed arrive as one append: a long tape shows its end, as
    // it would had the list been there all along.
    lista->Uudelleenrakennettu();
    return lista;
}

void LaskuriIkkuna::Avautuu() {
    AsetaLeveys(asetukset.LeveaIkkuna() ? LeveaLeveys : KapeaLeveys);
    ValitseLaatu(asetukset.AktiivinenMitta());
    SaadaIkkunanKoko();
    // The keypad's pica and fraction keys follow the unit the window opens
    // with, as they would after a click on its panel.
    AsetaElavatNappaimet(LaadunValinta());
    laskuri.AsetaKerroin(asetukset.Senttimillikerroin());
    // The check mark is set here and by the switch itself, not when the menu bar
    // is prepared: that happens at every operator key.
    valikkorivi->Kohta(QStringLiteral("MenuNauhatPidetaan"))
        ->setChecked(asetukset.NauhatPidetaan());
    if (asetukset.NauhatPidetaan()) {
        // The kept entries come in before the keeper does: reading them is no change to write.
        auto otettu = isanta.Pidetyt().Ota(laskuri.Tapahtumat());
        laskuri.OtaPidetyt(std::move(otettu.tapahtumat));
        pitaja = std::move(otettu.pitaja);
        if (pitaja) pitaja->Kaynnista();
    }
    GroupBox1->Varimaara->Etuteksti = Kielimoduli::k_korostusvari();
    GroupBox1->Varimaara1->Etuteksti = Kielimoduli::k_pohjavari();
    // The window is not yet among the application's open windows while it opens.
    if (isanta.Ikkunat().isEmpty()) Sijoita();
    AvattuKokonaan = true;
    ValmisteleValikot();
    // The window takes its size now rather than when shown: Qt creates the
    // native window before it lays a new one out, and a window created at
    // the default size is then resized, which costs the first frame a round
    // of reconfiguring on the display server.
    ensurePolished();
    layout()->activate();
}

int LaskuriIkkuna::Leveys() const {
    return Sisalto->width();
}
int LaskuriIkkuna::Korkeus() const {
    return Sisalto->height();
}

void LaskuriIkkuna::AsetaLeveys(int leveys) {
    Sisalto->setFixedSize(leveys, Sisalto->height());
    // While the window opens, choosing its unit shows the tape.
    if (AvattuKokonaan) NaytaAktiivinenNauha();
}

void LaskuriIkkuna::NaytaAktiivinenNauha() {
    const auto a = static_cast<std::size_t>(LaadunValinta());
    if (Leveys() == KapeaLeveys) {
        // Off screen the tape is not built at all, nor offered to assistive
        // tools; one built while the window was wide is hidden, and the
        // keyboard goes back to the text field if it was in the tape.
        if (ListaLuokka* lista = Lista[a]) {
            const QWidget* kohde = QApplication::focusWidget();
            const bool kohdistettu = kohde == lista || lista->isAncestorOf(kohde);
            lista->hide();
            if (kohdistettu) TextField1->setFocus();
        }
        return;
    }
    ListaLuokka* lista = Nauha(a);
    lista->setGeometry(AktiivisenNauhanAlue());
    lista->show();
}

QRect LaskuriIkkuna::AktiivisenNauhanAlue() const {
    return {AktiivinenNauha.x(), AktiivinenNauha.y(), AktiivinenNauha.width(),
            Korkeus() - (VariryhmaNakyvissa() ? NauhaVahennysVareilla : NauhaVahennys)};
}

void LaskuriIkkuna::AsetaKorkeus(int korkeus) {
    Sisalto->setFixedSize(Sisalto->width(), korkeus);
}

bool LaskuriIkkuna::VariryhmaNakyvissa() const {
    return GroupBox1->x() >= 0;
}

void LaskuriIkkuna::Sijoita() {
    const QSize tila = Naytto0Koko();
    if (tila.isEmpty()) return;
    sijoitettu = IkkunanSijainti(asetukset.IkkunaTop(), asetukset.IkkunaLeft(), tila, sizeHint());
    move(sijoitettu);
}

void LaskuriIkkuna::moveEvent(QMoveEvent* e) {
    QWidget::moveEvent(e);
    // The window's own placement and the window manager's first mapping are not
    // the user's moves; only those after the window stands on screen are saved.
    if (!AvattuKokonaan || !isVisible() || pos() == sijoitettu) return;
    sijoitettu = pos();
    asetukset.AsetaIkkunanSijainti(y(), x());
}

void LaskuriIkkuna::closeEvent(QCloseEvent* e) {
    if (pitaja && pitaja->Paalla()) {
        // Quitting keeps the tape, and so does closing the last window, the
        // usual way to quit here; closing one of several windows discards its
        // calculation, tape file and all, as closing always has.
        const auto avoimet = isanta.Ikkunat();
        if (isanta.Lopetetaan() || (avoimet.size() == 1 && avoimet.front() == this))
            pitaja->Kirjoita();
        else
            pitaja->Hylkaa();
    }
    pitaja.reset();
    isanta.CloseThisWindow(this);
    isanta.Suljettu(this);
    QWidget::closeEvent(e);
}

void LaskuriIkkuna::ValitseLaatu(std::int64_t a) {
    if (a < 0 || a > 4) a = 0;
    if (GroupBox1->x() > 0) Varisaato();
    laskuri.ValitseLaatu(a);
    const auto ai = static_cast<std::size_t>(a);
    for (std::size_t i = 0; i < Lista.size(); ++i)
        if (Lista[i] && i != ai) Lista[i]->hide();
    NaytaAktiivinenNauha();
    asetukset.AsetaAktiivinenMitta(a);
    PaivitaOtsikko();
    Sisalto->update();
    TextField1->setFocus();
    ValmisteleValikot();
}

void LaskuriIkkuna::PoistaNayttoKankaidenAktiivisuus() {
    for (std::size_t i = 0; i < 5; ++i) {
        laskuri.Kangas(i).PoistaAktiivisuus();
        Kangas[i]->update();
    }
}

void LaskuriIkkuna::SaadaIkkunanKoko() {
    if (GroupBox1->x() > 0) Varisaato();
    int h = PaneelienYla;
    const auto& katketyt = asetukset.KatketytKentat();
    for (std::size_t j = 0; j < 5; ++j) {
        Kangas[j]->setVisible(!katketyt[j]);
        if (!katketyt[j]) {
            Kangas[j]->move(PaneelinVasen, h);
            h += PaneelienVali;
        }
    }
    if (katketyt[static_cast<std::size_t>(LaadunValinta())]) {
        for (std::size_t k = 0; k < 5; ++k)
            if (!katketyt[k]) {
                // The keypad follows the new unit, as after a click on its panel.
                AsetaElavatNappaimet(static_cast<std::int64_t>(k));
                ValitseLaatu(static_cast<std::int64_t>(k));
                break;
            }
    }
    NumeroNappis->move(NumeroNappis->x(), h + NappisYlaVali);
    AsetaKorkeus(NumeroNappis->y() + NappisAlaVali);
    if (ListaLuokka* lista = Lista[static_cast<std::size_t>(LaadunValinta())])
        lista->resize(lista->width(), Korkeus() - NauhaVahennys);
    NumeroNappis->update();
    Sisalto->update();
}

void LaskuriIkkuna::Varisaato() {
    const int h = Korkeus();
    if (GroupBox1->x() < 0) {
        // This window's own width decides: another window may have changed the shared setting.
        if (Leveys() != KapeaLeveys) {
            LeveaEnnenVarisaatoa = true;
        } else {
            LeveaEnnenVarisaatoa = false;
            AsetaLeveys(LeveaLeveys);
        }
        GroupBox1->move(RyhmanVasen, h - RyhmanYlaVahennys);
        GroupBox1->show();
        for (auto* lista : Lista)
            if (lista) lista->resize(lista->width(), h - NauhaVahennysVareilla);
    } else {
        GroupBox1->move(RyhmaPiiloon, GroupBox1->y());
        GroupBox1->hide();
        for (auto* lista : Lista)
            if (lista) lista->resize(lista->width(), h - NauhaVahennys);
        if (!LeveaEnnenVarisaatoa) AsetaLeveys(KapeaLeveys);
    }
    Sisalto->update();
    ValmisteleValikot();
}

void LaskuriIkkuna::PiirraTausta(QPainter& g) {
    // Every column of the backdrop is the same, so the resource is one column
    // that becomes a strip a few pixels wide, which the tiling repeats across
    // the window: decoding the whole 496 by 547 picture was a third of the
    // first paint. The strip carries the hue's wash, made again when the hue
    // changes.
    static const QImage sarake = LuePpm(QStringLiteral(":/PohjakuvaHarmaa.ppm"));
    const QColor pesu = TaustanPesu(PohjanVariSavy);
    if (taustanPesu != pesu) {
        tausta = QPixmap::fromImage(PystyLiuska(sarake, TaustaliuskanLeveys, pesu));
        taustanPesu = pesu;
    }
    const auto a = static_cast<std::size_t>(LaadunValinta());
    // The plate spans the shown panels; a hidden panel keeps its old place.
    QRect ensimmainen;
    QRect viimeinen;
    for (const auto* k : Kangas) {
        if (k->isHidden()) continue;
        if (ensimmainen.isNull()) ensimmainen = k->geometry();
        viimeinen = k->geometry();
    }
    Kaistoittain(g, Sisalto->rect(), [&] {
        g.drawTiledPixmap(Sisalto->rect(), tausta);
        PiirraIkkunanLaatat(g, ensimmainen, viimeinen, NumeroNappis->geometry(),
                            Lista[a] ? Lista[a]->geometry() : AktiivisenNauhanAlue(),
                            Nauhaotsikko->geometry());
    });
}

void LaskuriIkkuna::LuvutNauhoille() {
    // Only an operator or "=" gets here; with the tapes not kept this test is
    // all a key costs.
    if (pitaja && pitaja->Paalla()) pitaja->Muuttui();
    for (std::size_t i = 0; i < 5; ++i) {
        Mallit[i]->Paivita();
        if (Lista[i]) Lista[i]->Uudelleenrakennettu();
    }
    ValmisteleValikot();
}

void LaskuriIkkuna::PaivitaOtsikko() {
    const auto a = static_cast<std::size_t>(LaadunValinta());
    const auto nimikkeet = kiinteat::OtsikkoNimikkeet(asetukset.Senttimillikerroin());
    Nauhaotsikko->AsetaNimike(QString::fromStdString(nimikkeet[a]));
    PaivitaSaavutettavatNimet(*this);
}

void LaskuriIkkuna::PaivitaKerroin() {
    laskuri.AsetaKerroin(asetukset.Senttimillikerroin());
    Kangas[1]->Paivita();
    PaivitaOtsikko();
    for (std::size_t i = 0; i < 5; ++i) {
        Mallit[i]->KaikkiMuuttui();
        if (Lista[i]) Lista[i]->Uudelleenrakennettu();
    }
    ValmisteleValikot();
}

void LaskuriIkkuna::PidaNauha(bool paalle) {
    valikkorivi->Kohta(QStringLiteral("MenuNauhatPidetaan"))->setChecked(paalle);
    if (!paalle) {
        if (pitaja) pitaja->Pysayta();
        return;
    }
    // A window that is open already keeps its own tape, in a file of its own.
    if (!pitaja) pitaja = isanta.Pidetyt().Uusi(laskuri.Tapahtumat());
    if (!pitaja) return;
    pitaja->Kaynnista();
    pitaja->Muuttui();
}

QString LaskuriIkkuna::PidettyNauha() const {
    return pitaja && pitaja->Paalla() ? pitaja->Polku() : QString();
}

void LaskuriIkkuna::Slider1_ValueChanged(int v) {
    asetukset.AsetaVariTeemanSavy(v);
    for (std::size_t i = 0; i < 5; ++i) {
        Kangas[i]->VariSavy = v / 100.0;
        Kangas[i]->update();
        if (Lista[i]) Lista[i]->viewport()->update();
    }
    GroupBox1->Varimaara->Varimaara = v;
    GroupBox1->Varimaara->update();
}

void LaskuriIkkuna::Slider2_ValueChanged(int v) {
    asetukset.AsetaVariTeemanPohjaSavy(v);
    GroupBox1->Varimaara1->Varimaara = v;
    GroupBox1->Varimaara1->update();
    PohjanVariSavy = v / 100.0;
    Sisalto->update();
}
