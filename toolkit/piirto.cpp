// SPDX-License-Identifier: GPL-3.0-or-later
#include "piirto.h"

#include "fonttiperheet.h"

#include <QApplication>
#include <QFile>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QHash>
#include <QImageReader>
#include <QPaintEngine>
#include <QPainter>
#include <QRawFont>
#include <QThread>

#include <hb.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <utility>

QColor Hsv(double h, double s, double v) {
    h = std::isfinite(h) ? h - std::floor(h) : 0;
    s = std::clamp(s, 0.0, 1.0);
    v = std::clamp(v, 0.0, 1.0);
    const double kuusi = h * 6;
    const int sektori = std::min(static_cast<int>(kuusi), 5);
    const double f = kuusi - sektori;
    const double p = v * (1 - s);
    const double q = v * (1 - s * f);
    const double t = v * (1 - s * (1 - f));
    // Red, green and blue of each sixth of the circle.
    const double kanavat[6][3] = {{v, t, p}, {q, v, p}, {p, v, t}, {p, q, v}, {t, p, v}, {v, p, q}};
    const auto& k = kanavat[sektori];
    return QColor(qRound(k[0] * 255), qRound(k[1] * 255), qRound(k[2] * 255));
}

QColor Vari(quint32 rgb, int t) {
    return QColor(static_cast<int>((rgb >> 16) & 0xFF), static_cast<int>((rgb >> 8) & 0xFF),
                  static_cast<int>(rgb & 0xFF), 255 - std::clamp(t, 0, 255));
}

QFont Fontti(const QString& perhe, double koko) {
    QFont f(KaytettavaPerhe(perhe));
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(std::max(1, qRound(koko)));
    return f;
}

QFont OletusFontti(double koko) {
    QFont f = QApplication::font();
    f.setPixelSize(std::max(1, qRound(koko)));
    return f;
}

namespace {

// The canvases' labels in three sizes of one face (9, 13 and 15 pixels) cost
// Qt a font engine per size, and each engine asks fontconfig anew how to
// render the face: nearly half of the first frame. A raw font made from an engine
// Qt already has, scaled to each size, renders the same glyphs with the same
// settings without asking. It is used where Qt's shaper would do nothing but
// look the characters up: plain left-to-right text with every glyph in the
// face, which the shaper leaves unsubstituted and unkerned. Anything else is
// drawn by Qt as before.
struct SuoraAjo {
    QGlyphRun ajo;
    double leveys = 0;
};

// HarfBuzz over one face's tables, with its shaping plan for each script
// asked about: making a plan looks through the face's layout tables.
struct Muotoilija {
    std::unique_ptr<hb_font_t, void (*)(hb_font_t*)> fontti{nullptr, hb_font_destroy};
    QHash<int, std::shared_ptr<hb_shape_plan_t>> suunnitelmat;
};

struct Pinta {
    // The face from an engine Qt has made, and a shaper over its tables that
    // answers whether a text needs shaping in this face.
    QRawFont pohja;
    std::shared_ptr<Muotoilija> muotoilija;
    QHash<int, QRawFont> koot;
    // Texts asked about at each pixel size: their glyphs ready to draw, or
    // nothing where Qt draws them. A label is measured and then drawn, so each
    // paint asks twice.
    QHash<std::pair<QString, int>, std::optional<SuoraAjo>> ajot;
};

struct Pinnat {
    // By the font asked for, at a size of one pixel: every size of a face
    // shares one entry.
    QHash<QFont, Pinta> pinnat;
    // One shaper for each face, however many fonts ask for it.
    QHash<QRawFont, std::shared_ptr<Muotoilija>> muotoilijat;
    bool siivous = false;
};

Pinnat& Varasto() {
    static Pinnat varasto;
    return varasto;
}

// A font that only selects a face and a size: decorations, spacing, case
// changes, stretching and rendering wishes are left to Qt.
bool PelkkaFontti(const QFont& f) {
    return !f.underline() && !f.overline() && !f.strikeOut() && f.letterSpacing() == 0 &&
           f.wordSpacing() == 0 && f.capitalization() == QFont::MixedCase && f.kerning() &&
           (f.stretch() == QFont::AnyStretch || f.stretch() == QFont::Unstretched) &&
           f.styleStrategy() == QFont::PreferDefault &&
           f.hintingPreference() == QFont::PreferDefaultHinting;
}

// Text with no marks, controls, surrogates or right-to-left characters.
bool PelkkaTeksti(const QString& t) {
    if (t.isEmpty()) return false;
    for (const QChar c : t) {
        if (c.isSurrogate() || c.isMark() || c.category() == QChar::Other_Control ||
            c.category() == QChar::Other_Format)
            return false;
        switch (c.direction()) {
        case QChar::DirR:
        case QChar::DirAL:
        case QChar::DirRLE:
        case QChar::DirRLO:
        case QChar::DirLRE:
        case QChar::DirLRO:
        case QChar::DirPDF:
        case QChar::DirRLI:
        case QChar::DirLRI:
        case QChar::DirFSI:
        case QChar::DirPDI:
        case QChar::DirNSM:
            return false;
        default:
            break;
        }
    }
    return true;
}

// HarfBuzz, the shaper Qt uses, over the face's own tables with its own
// metrics: asking Qt's shaper instead took a font engine's glyph loads for
// every text in the first frame, where this reads the tables once.
std::shared_ptr<Muotoilija> UusiMuotoilija(const QRawFont& pohja) {
    const auto taulu = [](hb_face_t*, hb_tag_t merkki, void* data) -> hb_blob_t* {
        const char nimi[5] = {char(merkki >> 24), char(merkki >> 16), char(merkki >> 8),
                              char(merkki), 0};
        auto* tavut = new QByteArray(static_cast<const QRawFont*>(data)->fontTable(nimi));
        if (tavut->isEmpty()) {
            delete tavut;
            return nullptr;
        }
        return hb_blob_create(tavut->constData(), static_cast<unsigned>(tavut->size()),
                              HB_MEMORY_MODE_READONLY, tavut,
                              [](void* t) { delete static_cast<QByteArray*>(t); });
    };
    hb_face_t* kasvot = hb_face_create_for_tables(
        taulu, new QRawFont(pohja), [](void* r) { delete static_cast<QRawFont*>(r); });
    auto m = std::make_shared<Muotoilija>();
    m->fontti.reset(hb_font_create(kasvot));
    hb_face_destroy(kasvot);
    return m;
}

Pinta& PintaFontille(const QFont& fontti) {
    Pinnat& v = Varasto();
    if (!v.siivous) {
        // The raw fonts hold font engines, which must go before the
        // application object takes the font system down.
        v.siivous = true;
        qAddPostRoutine([] {
            Varasto().pinnat.clear();
            Varasto().muotoilijat.clear();
            Varasto().siivous = false;
        });
    }
    QFont avain(fontti);
    avain.setPixelSize(1);
    const auto loydetty = v.pinnat.find(avain);
    if (loydetty != v.pinnat.end()) return *loydetty;

    Pinta pinta;
    // The application font's engine was made for the menus and the text field
    // before the first frame; when it is the same face, it serves here too.
    const QFont sovellus = QApplication::font();
    const QRawFont sovelluksen = QRawFont::fromFont(sovellus);
    QFont sovellusAvain(sovellus);
    sovellusAvain.setPixelSize(1);
    const bool sama =
        PelkkaFontti(sovellus) && sovelluksen.isValid() &&
        (sovellusAvain == avain ||
         (sovelluksen.familyName().compare(fontti.family(), Qt::CaseInsensitive) == 0 &&
          sovelluksen.weight() == fontti.weight() && sovelluksen.style() == fontti.style() &&
          fontti.styleName().isEmpty()));
    pinta.pohja = sama ? sovelluksen : QRawFont::fromFont(fontti);
    if (pinta.pohja.isValid()) {
        auto& m = v.muotoilijat[pinta.pohja];
        if (!m) m = UusiMuotoilija(pinta.pohja);
        pinta.muotoilija = m;
    }
    return *v.pinnat.insert(avain, pinta);
}

// Whether Qt's shaper draws `teksti` in this face as the glyphs `merkit` at
// their own advances: no substitution, no kerning and no fallback face. The
// text is shaped as Qt shapes one run of it: left to right, in its one script,
// with kerning on and no language.
bool Suora(const Pinta& pinta, const QString& teksti, const QList<quint32>& merkit) {
    if (!pinta.muotoilija || !pinta.muotoilija->fontti) return false;
    hb_unicode_funcs_t* unicode = hb_unicode_funcs_get_default();
    hb_script_t kirjoitus = HB_SCRIPT_COMMON;
    for (const QChar c : teksti) {
        const hb_script_t k = hb_unicode_script(unicode, c.unicode());
        if (k == HB_SCRIPT_COMMON || k == HB_SCRIPT_INHERITED || k == HB_SCRIPT_UNKNOWN) continue;
        // Qt splits a text of two scripts into runs of its own.
        if (kirjoitus != HB_SCRIPT_COMMON && k != kirjoitus) return false;
        kirjoitus = k;
    }
    const std::unique_ptr<hb_buffer_t, void (*)(hb_buffer_t*)> puskuri(hb_buffer_create(),
                                                                       hb_buffer_destroy);
    hb_buffer_add_utf16(puskuri.get(), reinterpret_cast<const uint16_t*>(teksti.utf16()),
                        static_cast<int>(teksti.size()), 0, static_cast<int>(teksti.size()));
    hb_buffer_set_direction(puskuri.get(), HB_DIRECTION_LTR);
    hb_buffer_set_script(puskuri.get(), kirjoitus);
    static const hb_feature_t kerning{HB_TAG('k', 'e', 'r', 'n'), 1, HB_FEATURE_GLOBAL_START,
                                      HB_FEATURE_GLOBAL_END};
    Muotoilija& m = *pinta.muotoilija;
    hb_font_t* f = m.fontti.get();
    auto& suunnitelma = m.suunnitelmat[static_cast<int>(kirjoitus)];
    if (!suunnitelma) {
        hb_segment_properties_t ominaisuudet;
        hb_buffer_get_segment_properties(puskuri.get(), &ominaisuudet);
        suunnitelma.reset(
            hb_shape_plan_create_cached(hb_font_get_face(f), &ominaisuudet, &kerning, 1, nullptr),
            hb_shape_plan_destroy);
    }
    if (!hb_shape_plan_execute(suunnitelma.get(), f, puskuri.get(), &kerning, 1)) return false;
    unsigned maara = 0;
    const hb_glyph_info_t* tiedot = hb_buffer_get_glyph_infos(puskuri.get(), &maara);
    const hb_glyph_position_t* paikat = hb_buffer_get_glyph_positions(puskuri.get(), &maara);
    if (!tiedot || !paikat || maara != static_cast<unsigned>(merkit.size())) return false;
    for (unsigned i = 0; i < maara; ++i) {
        const hb_codepoint_t merkki = tiedot[i].codepoint;
        if (merkki != merkit[i] || paikat[i].x_offset != 0 || paikat[i].y_offset != 0 ||
            paikat[i].y_advance != 0 ||
            paikat[i].x_advance != hb_font_get_glyph_h_advance(f, merkki))
            return false;
    }
    return true;
}

// The glyphs of `teksti` at `koko` pixels, placed, when Qt's shaper would
// leave the text as it is.
std::optional<SuoraAjo> Ajo(Pinta& pinta, const QString& teksti, int koko) {
    const QList<quint32> merkit = pinta.pohja.glyphIndexesForString(teksti);
    if (merkit.size() != teksti.size() || merkit.contains(0u)) return std::nullopt;
    if (!Suora(pinta, teksti, merkit)) return std::nullopt;
    auto kokoinen = pinta.koot.find(koko);
    if (kokoinen == pinta.koot.end()) {
        QRawFont r = pinta.pohja;
        r.setPixelSize(koko);
        kokoinen = pinta.koot.insert(koko, r);
    }
    const QList<QPointF> askeleet = kokoinen->advancesForGlyphIndexes(merkit);
    QList<QPointF> paikat;
    paikat.reserve(askeleet.size());
    QPointF kyna;
    for (const QPointF& a : askeleet) {
        paikat.append(kyna);
        kyna += a;
    }
    SuoraAjo tulos;
    tulos.ajo.setRawFont(*kokoinen);
    tulos.ajo.setGlyphIndexes(merkit);
    tulos.ajo.setPositions(paikat);
    tulos.leveys = kyna.x();
    return tulos;
}

std::optional<SuoraAjo> Suoraan(const QFont& fontti, const QString& teksti) {
    if (!qApp || QThread::currentThread() != qApp->thread()) return std::nullopt;
    // Scaled, Qt places and renders glyphs a shade differently on the two
    // paths, so screens with more than one device pixel to a pixel keep Qt's.
    if (qApp->devicePixelRatio() != 1.0) return std::nullopt;
    if (fontti.pixelSize() <= 0 || !PelkkaFontti(fontti) || !PelkkaTeksti(teksti))
        return std::nullopt;
    Pinta& pinta = PintaFontille(fontti);
    if (!pinta.pohja.isValid()) return std::nullopt;
    const std::pair<QString, int> avain(teksti, fontti.pixelSize());
    const auto loydetty = pinta.ajot.constFind(avain);
    if (loydetty != pinta.ajot.cend()) return *loydetty;
    // Panel values change at every key: the texts are kept for a screenful,
    // not for the whole day.
    if (pinta.ajot.size() >= 512) pinta.ajot.clear();
    return *pinta.ajot.insert(avain, Ajo(pinta, teksti, avain.second));
}

} // namespace

double TekstinLeveys(const QFont& fontti, const QString& teksti) {
    if (const auto suora = Suoraan(fontti, teksti)) return suora->leveys;
    // Most labels are one character, whose advance needs no shaping.
    if (teksti.size() == 1 && !teksti.front().isSurrogate())
        return QFontMetricsF(fontti).horizontalAdvance(teksti.front());
    return QFontMetricsF(fontti).horizontalAdvance(teksti);
}

void TekstiPerusviivalle(QPainter& g, double x, double y, const QString& teksti) {
    if (g.layoutDirection() == Qt::LeftToRight &&
        g.deviceTransform().type() <= QTransform::TxTranslate) {
        if (const auto suora = Suoraan(g.font(), teksti)) {
            g.drawGlyphRun(QPointF(x, y), suora->ajo);
            return;
        }
    }
    g.drawText(QPointF(x, y), teksti);
}

void ReunaPyoristetty(QPainter& g, const QRectF& alue, double kaariLeveys, double kaariKorkeus) {
    const double puoli = g.pen().widthF() / 2;
    const QRectF keskilinja = alue.adjusted(puoli, puoli, -puoli, -puoli);
    g.save();
    g.setBrush(Qt::NoBrush);
    g.drawRoundedRect(keskilinja, kaariLeveys / 2, kaariKorkeus / 2);
    g.restore();
}

void TaytaPyoristetty(QPainter& g, const QRectF& alue, double kaariLeveys, double kaariKorkeus) {
    g.save();
    g.setPen(Qt::NoPen);
    g.drawRoundedRect(alue, kaariLeveys / 2, kaariKorkeus / 2);
    g.restore();
}

void Kaistoittain(QPainter& g, const QRect& alue, const std::function<void()>& piirra) {
    constexpr int Kaista = 64;
    // Only the rows being painted: a widget repainting a corner of itself
    // gets one band, not a band per 64 rows of its height.
    QRect kohde = alue;
    if (const QPaintEngine* moottori = g.paintEngine()) {
        const QRegion alueella = moottori->systemClip();
        if (!alueella.isEmpty())
            kohde &= g.deviceTransform()
                         .inverted()
                         .mapRect(QRectF(alueella.boundingRect()))
                         .toAlignedRect();
    }
    if (g.hasClipping()) kohde &= g.clipBoundingRect().toAlignedRect();
    if (kohde.isEmpty()) return;
    if (kohde.height() <= Kaista) {
        piirra();
        return;
    }
    for (int y = kohde.top(); y <= kohde.bottom(); y += Kaista) {
        g.save();
        g.setClipRect(
            QRect(kohde.left(), y, kohde.width(), std::min(Kaista, kohde.bottom() + 1 - y)),
            Qt::IntersectClip);
        piirra();
        g.restore();
    }
}

QImage LuePng(const QString& polku) {
    // Named and not guessed: a reader left to find the format itself loads and
    // asks every image-format plugin installed first, which cost the first
    // window a few milliseconds for pictures that are always PNGs.
    QImageReader lukija(polku, "png");
    lukija.setAutoDetectImageFormat(false);
    return lukija.read();
}

QImage LuePpm(const QString& polku) {
    QFile tiedosto(polku);
    if (!tiedosto.open(QIODevice::ReadOnly)) return {};
    const QByteArray data = tiedosto.readAll();
    qsizetype i = 0;
    const auto valit = [&] {
        while (i < data.size()) {
            if (data[i] == '#') {
                while (i < data.size() && data[i] != '\n')
                    ++i;
            } else if (data[i] == ' ' || data[i] == '\t' || data[i] == '\n' || data[i] == '\r') {
                ++i;
            } else {
                break;
            }
        }
    };
    // The header's numbers: none is longer than five digits in a picture of ours.
    const auto luku = [&]() -> int {
        valit();
        int arvo = 0;
        int numerot = 0;
        for (; i < data.size() && data[i] >= '0' && data[i] <= '9' && numerot < 6; ++numerot, ++i)
            arvo = arvo * 10 + (data[i] - '0');
        return numerot == 0 || numerot == 6 ? -1 : arvo;
    };
    if (!data.startsWith("P6")) return {};
    i = 2;
    const int leveys = luku();
    const int korkeus = luku();
    const int suurin = luku();
    // One whitespace byte ends the header.
    if (leveys <= 0 || korkeus <= 0 || suurin != 255 || i >= data.size()) return {};
    if (data[i] != ' ' && data[i] != '\t' && data[i] != '\n' && data[i] != '\r') return {};
    ++i;
    const qsizetype rivi = qsizetype(leveys) * 3;
    if (data.size() - i < rivi * korkeus) return {};
    QImage kuva(leveys, korkeus, QImage::Format_RGB32);
    if (kuva.isNull()) return {};
    const auto* tavut = reinterpret_cast<const uchar*>(data.constData() + i);
    for (int y = 0; y < korkeus; ++y) {
        auto* viiva = reinterpret_cast<QRgb*>(kuva.scanLine(y));
        const uchar* lahde = tavut + rivi * y;
        for (int x = 0; x < leveys; ++x)
            viiva[x] = qRgb(lahde[3 * x], lahde[3 * x + 1], lahde[3 * x + 2]);
    }
    return kuva;
}
