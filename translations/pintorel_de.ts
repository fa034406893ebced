<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name></name>
    <message id="Kielimoduli.kMenuArkisto">
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message id="Kielimoduli.kMenuUusi">
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message id="Kielimoduli.kMenuSulje">
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message id="Kielimoduli.kMenuTallennaNauha">
        <source>Save Tape As…</source>
        <translation>Papierstreifen speichern unter…</translation>
    </message>
    <message id="Kielimoduli.kMenuArkinMaarittely">
        <source>Page Setup…</source>
        <translation>Seite einrichten…</translation>
    </message>
    <message id="Kielimoduli.kMenuTulostaNauha">
        <source>Print Tape…</source>
        <translation>Papierstreifen drucken…</translation>
    </message>
    <message id="Kielimoduli.kMenuLopetaOhjelma">
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message id="Kielimoduli.kMenuMuokkaa">
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message id="Kielimoduli.kMenuPeru">
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message id="Kielimoduli.kMenuLeikkaa">
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message id="Kielimoduli.kMenuKopioi">
        <source>Copy</source>
        <extracomment>Edit menu and context menus; the copy-special item appends two spaces and the quoted value</extracomment>
        <translation>Kopieren</translation>
    </message>
    <message id="Kielimoduli.kMenuSijoita">
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message id="Kielimoduli.kMenuPoista">
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message id="Kielimoduli.kMenuValitseKaikki">
        <source>Select All</source>
        <translation>Alles auswählen</translation>
    </message>
    <message id="Kielimoduli.kMenuTietojaOhjelmasta">
        <source>About Pintorel</source>
        <translation>Über Pintorel</translation>
    </message>
    <message id="Kielimoduli.kMenuNayta">
        <source>View</source>
        <translation>Ansicht</translation>
    </message>
    <message id="Kielimoduli.kNaytaPaperiNauha">
        <source>Show Paper Tape</source>
        <translation>Papierstreifen einblenden</translation>
    </message>
    <message id="Kielimoduli.kKatkePaperinauha">
        <source>Hide Paper Tape</source>
        <translation>Papierstreifen ausblenden</translation>
    </message>
    <message id="Kielimoduli.k_katke_desimaalituuma">
        <source>Hide decimal inch</source>
        <translation>Dezimalzoll ausblenden</translation>
    </message>
    <message id="Kielimoduli.k_katke_cm">
        <source>Hide cm</source>
        <extracomment>Display panel context menu; &quot;cm&quot; is left as it is (it reads cm even while millimetres are shown)</extracomment>
        <translation>cm ausblenden</translation>
    </message>
    <message id="Kielimoduli.k_katke_piste">
        <source>Hide pt</source>
        <translation>Punkt ausblenden</translation>
    </message>
    <message id="Kielimoduli.k_katke_pica">
        <source>Hide pica</source>
        <translation>Pica ausblenden</translation>
    </message>
    <message id="Kielimoduli.k_katke_fraktaalituuma">
        <source>Hide fractional inch</source>
        <translation>Bruchzoll ausblenden</translation>
    </message>
    <message id="Kielimoduli.k_nayta_desimaalituuma">
        <source>Show decimal inch</source>
        <translation>Dezimalzoll einblenden</translation>
    </message>
    <message id="Kielimoduli.k_nayta_cm">
        <source>Show cm</source>
        <extracomment>Display panel context menu; &quot;cm&quot; is left as it is</extracomment>
        <translation>cm einblenden</translation>
    </message>
    <message id="Kielimoduli.k_nayta_piste">
        <source>Show pt</source>
        <translation>Punkt einblenden</translation>
    </message>
    <message id="Kielimoduli.k_nayta_pica">
        <source>Show pica</source>
        <translation>Pica einblenden</translation>
    </message>
    <message id="Kielimoduli.k_nayta_murtolukutuuma">
        <source>Show fractional inch</source>
        <translation>Bruchzoll einblenden</translation>
    </message>
    <message id="Kielimoduli.k_aseta_vari">
        <source>Set Color</source>
        <extracomment>Shows the two hue sliders of the colour theme</extracomment>
        <translation>Farbe einstellen</translation>
    </message>
    <message id="Kielimoduli.k_pohjavari">
        <source>Background Color</source>
        <extracomment>Caption of the background hue slider (narrow space)</extracomment>
        <translation>Hintergrundfarbe</translation>
    </message>
    <message id="Kielimoduli.k_korostusvari">
        <source>Highlight color</source>
        <extracomment>Caption of the highlight hue slider (narrow space)</extracomment>
        <translation>Akzentfarbe</translation>
    </message>
    <message id="Kielimoduli.k_WindowMenuLocalizedText">
        <source>Window</source>
        <translation>Fenster</translation>
    </message>
    <message id="Kielimoduli.k_MinimizeLocalizedText">
        <source>Minimize</source>
        <translation>Minimieren</translation>
    </message>
    <message id="Kielimoduli.k_ZoomLocalizedText">
        <source>Zoom</source>
        <translation>Zoomen</translation>
    </message>
    <message id="Kielimoduli.k_BringAllToFrontLocalizedText">
        <source>Bring All To Front</source>
        <translation>Alle nach vorne bringen</translation>
    </message>
    <message id="Kielimoduli.k_HelpMenuLocalizedText">
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message id="Kielimoduli.kMenuMmCm">
        <source>mm &lt;-&gt; cm</source>
        <extracomment>View menu item switching millimetres and centimetres; hidden</extracomment>
        <translation>mm &lt;-&gt; cm</translation>
    </message>
    <message id="Kielimoduli.kTietojaKuvaus">
        <source>A measurement calculator for people who lay out printed pages.</source>
        <translation>Ein Maßrechner für alle, die Druckseiten gestalten.</translation>
    </message>
    <message id="Kielimoduli.kSivunumero">
        <source>- %1 -</source>
        <extracomment>Footer of a printed page; %1 is the page number</extracomment>
        <translation>- %1 -</translation>
    </message>
    <message id="Kielimoduli.kTallennusVirheOtsikko">
        <source>Save Tape</source>
        <translation>Papierstreifen speichern</translation>
    </message>
    <message id="Kielimoduli.kTallennusVirhe">
        <source>The tape could not be saved to &quot;%1&quot;: %2</source>
        <extracomment>%1 is the file, %2 the reason the system gives</extracomment>
        <translation>Der Papierstreifen konnte nicht unter „%1“ gespeichert werden: %2</translation>
    </message>
    <message id="Kielimoduli.kTallennusEiLukijaa">
        <source>no program is reading from it</source>
        <extracomment>The reason a tape could not be saved to a named pipe</extracomment>
        <translation>kein Programm liest daraus</translation>
    </message>
    <message id="kiinteat.k_decimal_inch">
        <source>decimal inch</source>
        <extracomment>Unit label: as is on the display panel; menus and the tape header capitalise each word</extracomment>
        <translation>Dezimalzoll</translation>
    </message>
    <message id="kiinteat.k_piste">
        <source>pt</source>
        <extracomment>Unit label of the typographic point: as is on the display panel; menus and the tape header capitalise each word</extracomment>
        <translation>Punkt</translation>
    </message>
    <message id="kiinteat.k_pica">
        <source>pica</source>
        <extracomment>Unit label: as is on the display panel; menus and the tape header capitalise each word</extracomment>
        <translation>Pica</translation>
    </message>
    <message id="kiinteat.k_fractional_inch">
        <source>fractional inch</source>
        <extracomment>Unit label: as is on the display panel; menus and the tape header capitalise each word</extracomment>
        <translation>Bruchzoll</translation>
    </message>
</context>
</TS>
