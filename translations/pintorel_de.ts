<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name></name>
    <message id="Kielimoduli.kMenuArkisto">
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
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
    <message id="Kielimoduli.kMenuVieNauha">
        <source>Export Tape…</source>
        <extracomment>File menu: every shown unit&apos;s tape side by side as tab- or comma-separated values</extracomment>
        <translation>Papierstreifen exportieren…</translation>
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
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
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
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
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
        <source>&amp;Window</source>
        <translation>&amp;Fenster</translation>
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
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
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
    <message id="Kielimoduli.kVientiVirheOtsikko">
        <source>Export Tape</source>
        <translation>Papierstreifen exportieren</translation>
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
    <message id="Saavutettavuus.Input">
        <source>Input</source>
        <extracomment>Accessible name of the text field that holds the number being typed</extracomment>
        <translation>Eingabe</translation>
    </message>
    <message id="Saavutettavuus.Unit: %1">
        <source>Unit: %1</source>
        <extracomment>Description of the input field; %1 is the active unit</extracomment>
        <translation>Einheit: %1</translation>
    </message>
    <message id="Saavutettavuus.Color settings">
        <source>Color settings</source>
        <translation>Farbeinstellungen</translation>
    </message>
    <message id="Saavutettavuus.Highlight hue">
        <source>Highlight hue</source>
        <translation>Farbton der Hervorhebung</translation>
    </message>
    <message id="Saavutettavuus.Tints the active display and the result rows">
        <source>Tints the active display and the result rows</source>
        <translation>Färbt die aktive Anzeige und die Ergebniszeilen</translation>
    </message>
    <message id="Saavutettavuus.Background hue">
        <source>Background hue</source>
        <translation>Farbton des Hintergrunds</translation>
    </message>
    <message id="Saavutettavuus.Tints the window background">
        <source>Tints the window background</source>
        <translation>Färbt den Fensterhintergrund</translation>
    </message>
    <message id="Saavutettavuus.inch mark, then fraction bar">
        <source>inch mark, then fraction bar</source>
        <extracomment>What the fraction key types</extracomment>
        <translation>Zollzeichen, dann Bruchstrich</translation>
    </message>
    <message id="Saavutettavuus.mark between picas and points">
        <source>mark between picas and points</source>
        <extracomment>What the pica key types</extracomment>
        <translation>Trennzeichen zwischen Pica und Punkt</translation>
    </message>
    <message id="Saavutettavuus.equals">
        <source>equals</source>
        <extracomment>Spoken operator</extracomment>
        <translation>gleich</translation>
    </message>
    <message id="Saavutettavuus.Keypad">
        <source>Keypad</source>
        <translation>Tastenfeld</translation>
    </message>
    <message id="Saavutettavuus.Close color settings">
        <source>Close color settings</source>
        <translation>Farbeinstellungen schließen</translation>
    </message>
    <message id="Saavutettavuus.fraction">
        <source>fraction</source>
        <extracomment>Spoken name of the fraction key</extracomment>
        <translation>Bruch</translation>
    </message>
    <message id="Saavutettavuus.pica">
        <source>pica</source>
        <extracomment>Spoken name of the pica key</extracomment>
        <translation>Pica</translation>
    </message>
    <message id="Saavutettavuus.clear">
        <source>clear</source>
        <extracomment>Spoken name of the clear key</extracomment>
        <translation>löschen</translation>
    </message>
    <message id="Saavutettavuus.delete">
        <source>delete</source>
        <extracomment>Spoken name of the delete key</extracomment>
        <translation>entfernen</translation>
    </message>
    <message id="Saavutettavuus.divided by">
        <source>divided by</source>
        <extracomment>Spoken operator</extracomment>
        <translation>geteilt durch</translation>
    </message>
    <message id="Saavutettavuus.times">
        <source>times</source>
        <extracomment>Spoken operator</extracomment>
        <translation>mal</translation>
    </message>
    <message id="Saavutettavuus.minus">
        <source>minus</source>
        <extracomment>Spoken operator</extracomment>
        <translation>minus</translation>
    </message>
    <message id="Saavutettavuus.plus">
        <source>plus</source>
        <extracomment>Spoken operator</extracomment>
        <translation>plus</translation>
    </message>
    <message id="Saavutettavuus.Enter">
        <source>Enter</source>
        <extracomment>Spoken name of the Enter key</extracomment>
        <translation>Enter</translation>
    </message>
    <message id="Saavutettavuus.decimal separator">
        <source>decimal separator</source>
        <extracomment>Spoken name of the separator key</extracomment>
        <translation>Dezimaltrennzeichen</translation>
    </message>
    <message id="Saavutettavuus.Unit of the paper tape">
        <source>Unit of the paper tape</source>
        <extracomment>Description of the tape header</extracomment>
        <translation>Einheit des Papierstreifens</translation>
    </message>
    <message id="Saavutettavuus.%1 tape">
        <source>%1 tape</source>
        <extracomment>Accessible name of a tape; %1 is its unit</extracomment>
        <translation>Papierstreifen %1</translation>
    </message>
    <message id="Saavutettavuus.Operator">
        <source>Operator</source>
        <extracomment>Tape column</extracomment>
        <translation>Operator</translation>
    </message>
    <message id="Saavutettavuus.Value">
        <source>Value</source>
        <extracomment>Tape column</extracomment>
        <translation>Wert</translation>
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
