/*
 * Builds the German help strings for the drawn game pad from tables of single lines. Two
 * function-local static tables hold the opening text and the explanations as views of string
 * literals; both public functions pick their lines there and hand them to Joined, which copies
 * them into a new string with CR LF in between. The tables are built on first use and not changed
 * afterwards, so the calls need no order, and each caller owns the string it gets. An
 * explanation's position in its table is its label number, so the order of the entries must match
 * the labels of the drawing.
 */
#include "help/GamePadTexts.h"

#include <array>
#include <cassert>
#include <string_view>
#include <vector>

namespace kel::help {
namespace {

// One table entry. The lines are stored without line ends, so that Joined alone decides where
// breaks go. In the texts below the first line is the heading that names the control, and the
// lines after it are its paragraphs.
struct Explanation {
  // Views do not own their characters. These stay valid because they point at string literals,
  // which live as long as the program; a line taken from a std::string made at run time would
  // dangle once that string is gone.
  std::vector<std::string_view> lines;
  // Set for label 4 alone: its five lines get four breaks between them and a fifth at the end,
  // while the other twelve texts stop right after their last character.
  bool finalBreak;  // the text ends with one more line break
};

// The reference stays valid until the program ends, so the lines can be read in place. They are in
// the order in which they appear in the window.
const std::vector<std::string_view>& OpeningLines() {
  // Only a comma starts a new line of text; neighbouring literals without one are merged into a
  // single line. The eight literals here therefore make five lines. Dropping a comma would still
  // compile, but would run two paragraphs together without a break.
  static const std::vector<std::string_view> lines = {
      "Ohne Gamepad gehts nicht!",
      "Die Joysticks können zu jeder Zeit - also auch während andere Menus oder Fenster offen "
      "sind - die Kamera und Blickpunkt auf gewünschte Orte positionieren.",
      "Die 4 Kontext-Buttons (Zeige+Mittelfinger) sind so belegt das - weil sie gleichzeitig "
      "gehalten werden können - die Joystick-Bewegungen jeweils einen anderen Effekt haben",
      "Die zentralen Buttons in der Mitte bieten Zugriff auf das Menü und die aktuelle "
      "Dreiecks-Liste",
      "Klicke auf eines der symbolisierten Objekte um mehr über dessen Funktionen zu erfahren",
  };
  return lines;
}

// One explanation per label of the drawing; the texts keep their own spelling and blanks.
const std::array<Explanation, kPadLabels>& Explanations() {
  // The array's size is fixed at kPadLabels. A fourteenth entry would not compile, but a missing
  // one would: the last slot would then have no lines, and its explanation would be an empty
  // string. An entry put in or taken out in the middle shifts the labels of all entries after it,
  // so a new text belongs at the place of its label. The static is initialised once, on the first
  // call, even if several threads arrive together; vectors allocate memory, so that call costs
  // more than later ones.
  static const std::array<Explanation, kPadLabels> texts = {{
      // Label1(0)
      {{
           "Button 1: Auswahl",
           "Über diesen Button wird im 3d-Bild der Auswahl-Cursor aktiviert und auch deaktiviert. "
           "Der Auswahl-Cursor ist zum 'Einfangen' und Identifizieren der Eckpunkte (Vertizen) "
           "gedacht.",
           "Beim 'Ausschneiden' dient dieser Button zum Festhalten und Loslassen der Begrenzungen "
           "von der Ausschneide-Box die vorher 'angesprungen' werden müssen (siehe auch Button 7, "
           "Zusatzfunktionen) ",
       },
       false},
      // Label1(1)
      {{
           "Button 2: OK",
           "Dieser Button hat die Funktion 'OK', 'Bestätigen', 'Action', 'Ankreuzen' usw.",
           "Im 3d-Bild werden per Druck auf diesen Button die Zeigerkoordinaten zur nächsten "
           "freien Ecke eines neu zu erstellenden Dreiecks gesendet.",
           "Sollten 'Ausschneiden' oder 'Einsetzen' im Gange sein wird mit diesem Button das "
           "Ausschneiden bzw. Einsetzen vollzogen Falls es irgendwo rot blinkt dann passiert bei "
           "Druck auf diesen Button immer das was auf dem rot blinkenden Objekt steht",
       },
       false},
      // Label1(2)
      {{
           "Button 3: Vertex-Zugriff",
           "Der Button wechselt (hauptsächlich) zwischen Vertexliste und Bild. Er ist so "
           "eingerichtet das -wenn sich ein Vertex im Auswahl-Cursor befindet und noch eine Ecke "
           "des Neuen Dreiecks frei ist- anschliessend sofort auf Button 2 zu drücken um den "
           "'eingefangenen' Vertex in die freie Ecke einzusetzen.",
           "Wenn der Auswahl-Cursor aktiv ist und sich im Cursor irgendwelche Vertizen befinden "
           "gleichzeitig Button 7 halten und diesen Button drücken um alle Vertizen im Cursor "
           "festzuhalten. ",
           "Ebenso beim Ausschneiden und Einsetzen gleichzeitig Button 7 halten um die  "
           "Ausschneidebox oder den eingesetzten Ausschnitt festzuhalten oder loszulassen",
       },
       false},
      // Label1(3)
      {{
           "Button 4: Abbrechen",
           "Dieser Button übernimmt die Funktion 'Nein', 'Abbrechen', 'Raus hier', 'Weg damit', "
           "'Löschen' usw.",
           "Entweder bricht dieser Button eine Aktion ab oder -falls Nichts im Gang ist - "
           "schliesst der Button das aktuelle Fenster",
           "Beispielsweise wird ein eingesetzter Ausschnitt oder die zuletzt gesetzte Ecke im "
           "Koordinatenbereich des Neuen Dreieck-Fensters verworfen oder das Ausschneiden "
           "abgebrochen",
           "Dieser Button bricht NICHT die Auswahl ab: dafür ist allein Button 1 zuständig!",
       },
       false},
      // Label1(4)
      {{
           "Button 5: Kamera/Fokus",
           "Diesen Button festhalten um die (gleichzeitigen) Bewegungen der beiden Joysticks an "
           "die Kamera zu übertragen.",
           "Hält man diesen Button und benutzt das Steuerkreuz dann wechselt der Fokus meist "
           "direkt in benachbarte Fenster. An Steuerelemten mit mehreren Unterpunkten wie "
           "Bildlaufleisten, Listen o.ä. erlaubt das Halten dieses Buttons mit dem Steuerkreuz "
           "eben diese Steuerelemente zu verlassen anstatt zwischen den Unterpunkten zu wechseln",
           "Drückt man Button 9 (Menu) während man diesen Button hält dann wird zwischen Kanten- "
           "und Flächenansicht umgeschaltet",
           "Ist ein Vertex ausgewählt -per Auswahl-Cursor oder Vertex-Liste- so wird beim Aufrufen "
           "der Dreiecksliste (mit Button 10) das nächste Dreieck, in dem der ausgewählte Vertex "
           "benutzt wird, geöffnet wenn man dabei diesen Button hält",
       },
       true},
      // Label1(5)
      {{
           "Button 6: Rotation/Fenster bewegen",
           "Diesen Button halten um mit gleichzeitigen Bewegungen der Joysticks am Zeiger "
           "festgehaltene Objekte zu rotieren",
           "Rotationen werden um die Achsen der Joysticks ausgeführt ohne die Blickrichtung der "
           "Kamera zu berücksichtigen!",
           "z.B. Linker Stick nach Links rotiert immer rückwärts um X (grün), Linker Stick "
           "vor/zurück rotiert um Z(rot), Rechter Stick immer um Y(blau)",
           "Es kann hilfreich sein beim Rotieren das Gamepad etwas verdreht zu halten so das die "
           "Oberkante des Pads parallel zur roten Achse im Bild steht",
           "Drückt man Button 9 (Menu) während man diesen hält dann wird die letzte Änderung "
           "rückgängig gemacht",
           "Manche Fenster lassen sich bewegen oder ändern ihre Grösse wenn man diesen Button bei "
           "Steuerkreuz-Eingaben hält",
       },
       false},
      // Label1(6)
      {{
           "Button 7: Skalieren/Zusatzfunktionen",
           "Dieser Button erlaubt am Zeiger festgehaltene Objekte durch gleichzeitiges Halten und "
           "Bewegungen der Joysticks umzuskalieren.",
           "Beim Texturieren kann durch Halten des Buttons in Verbindung mit dem Steuerkreuz die "
           "Textur gewrappt (überschlagen) werden.",
           "Beim 'Ausschneiden' kann durch Halten dieses Buttons und gleichzeitige Richtungsangabe "
           "über die Sticks eine Begrenzung 'angesprungen' werden die dann am Zeiger festgehalten "
           "wird wenn man vor weiteren Joystick-Bewegungen Button 1 drückt.",
           "Das Skalieren wird entlang der Achsen der Joysticks ausgeführt ohne die Blickrichtung "
           "der Kamera zu berücksichtigen!",
           "Es kann hilfreich sein zum Skalieren und 'Anspringen' das Gamepad parallel zur grünen "
           "Achse zu halten. Die Hell-Dunkel-Tönung der Zeigernadeln sind dabei auch hilfreich",
           "Hält man Button 7 und drückt Button 3 dann werden Objekte festgehalten bzw. "
           "losgelassen",
       },
       false},
      // Label1(7)
      {{
           "Button 8: Geschwindigkeit/Extra-Bestätigung",
           "Hält man diesen Button gedrückt werden alle Bewegungen der Joysticks gebremst - das "
           "erleichtert es eine bestimmte Koordinate zu erreichen.",
           "Ausserdem muss dieser Button festgehalten werden wenn man z.B. vorhat über eine "
           "existierende Datei zu speichern oder einen bereits belegten Ablageplatz neu zu belegen "
           "o.ä.",
           "(man achte auf den Statustext am oberen Bildrand)",
           "In Werkzeug-Fenstern (z.B. an Bildlaufleisten, in Auflistungen oder beim Texturieren) "
           "funktioniert der Button umgedreht und beschleunigt die Steuerkreuz-Eingaben",
           "Drückt man Button 9 (Menu) während man diesen hält dann wird das Einrasten des Zeigers "
           "ein- oder ausgeschaltet",
           "Hält man diesen Button während man in der Gruppenübersicht mit Button 2 eine Gruppe "
           "wählt, so wird diese Gruppe als Seiten-Gruppe für Vielecke bzw. Ringe (bei den "
           "Neues-Dreieck-Optionen) eingesetzt",
       },
       false},
      // Label1(8)
      {{
           "Button 9: Menu",
           "Dieser Button ruft aus jeder Situation das Hauptmenu auf bzw. positioniert den Fokus "
           "auf das Hauptmenu bzw. wechselt vom Hauptmenu ins Bild",
           "Hält man Button 5 (Kamera) dann wird zwischen Kanten und Flächen-Ansicht umgeschaltet, "
           "hält man Button 6 (Rotieren) wird die letzte Änderung rückgängig gemacht",
           "hält man Button 7 (Zusatzfunktionen) dann werden Hilfslinien ein bzw. ausgeblendet, "
           "hält man Button 8 (Geschwindigkeit) wird das Einrasten des Zeigers aktiviert bzw. "
           "deaktiviert",
       },
       false},
      // Label1(9)
      {{
           "Button 10: Dreiecke auflisten",
           "Über diesen Button wird die Dreiecksliste aufgerufen bzw. der Fokus auf die "
           "Dreiecksliste positioniert bzw. wechselt von der Dreiecksliste ins Bild",
           "Die Dreiecksliste erlaubt den Zugriff auf die Eigenschaften aller im Bild vorhandenen "
           "Flächen",
           "Hält man gleichzeitig den Kamera-Button (5) während ein Vertex ausgewählt ist dann "
           "wird das nächste Dreieck, in dem der Vertex benutzt wird, geöffnet",
           "Hält man im 3d-Bild Button 7 (Zusatzfunktionen) gedrückt während man Button 10 drückt "
           "wird die 'Dreieck aufteilen'-Funktion ausgeführt",
           "Zusätzlich kann sich mit diesem Button die Zeiger-Position gemerkt werden indem man "
           "gleichzeitig Button 6 hält. Hält man Button 8 und drückt dann diesen (10) springt der "
           "Zeiger zurück an die gemerkte Position",
       },
       false},
      // Label1(10)
      {{
           "Button 11/Linker Joystick: Zoom-In/GRÜNE+ROTE ACHSE",
           "Der linke Joystick bewegt den Zeiger im Bild vor und zurück bzw. nach links und "
           "rechts.",
           "Gleichzeitiges Halten von Button 5 sendet die Bewegungen anstatt zum Zeiger an die "
           "Kamera die dadurch näher heran oder weiter zurück fährt bzw. um den Zeiger rotiert.",
           "Gleichzeitiges Halten von Button 6 rotiert und Button 7 skaliert am Zeiger "
           "festgehaltene Objekte.",
           "Durch Drücken des Sticks (Button 11) wird die Kamera ganz nah an den Zeiger gesetzt",
       },
       false},
      // Label1(11)
      {{
           "Button 12/Rechter Joystick: Zoom-Out/BLAUE ACHSE",
           "Der rechte Joystick bewegt den Zeiger im Bild auf und ab bzw. rotiert den Zeiger um "
           "die Kamera.",
           "Gleichzeitiges Halten von Button 5 sendet die Bewegungen anstatt zum Zeiger an die "
           "Kamera die dadurch auf und ab bewegt oder seitwärts geneigt wird.",
           "Gleichzeitiges Halten von Button 6 rotiert und Button 7 skaliert am Zeiger "
           "festgehaltene Objekte.",
           "Durch Drücken des Sticks (Button 12) wird die Kamera ganz weg vom Zeiger gesetzt",
       },
       false},
      // Label1(12)
      {{
           "Steuerkreuz: FUNKTIONEN, MENUPUNKTE UND EINSTELLUNGEN WÄHLEN",
           "Das Steuerkreuz bewegt den Fokus durch alle Menus. Oft kann mit dem Steuerkreuz auch "
           "direkt in benachbarte Fenster gewechselt werden.",
           "Beim Texturieren kann mit dem Steuerkreuz die Textur positioniert werden, in anderen "
           "Fenstern erlaubt das Steuerkreuz auch zwischen verschiedenen Unterpunkten zu wechseln.",
           "(z.B. an Bildlaufleisten oder in Auflistungen)",
           "Den Kamera/Fokus-Button 5 halten um in benachbarte Fenster zu wechseln",
           "Hält man Button 6 (Rotation/Fenster), können manche Fenster bewegt werden oder ihre "
           "Grösse ändern",
           "Am Zeiger festgehaltene Objekte können mit dem Steuerkreuz gleichzeitig auf allen "
           "Achsen skaliert werden indem man dabei Button 7 hält. Dazu muss sich der Fokus "
           "allerdings im 3D-Bild befinden!",
           "Zusätzlich Button 8 halten um die Steuerkreuz-Bremse auszuschalten",
       },
       false},
  }};
  return texts;
}

// Puts breaks between lines rather than after each one: n lines give n - 1 breaks, plus one when
// finalBreak is set. The lines "a" and "b" become "a\r\nb" without it and "a\r\nb\r\n" with it. An
// empty list gives an empty string, or a lone break when finalBreak is set. Nothing is trimmed, so
// blanks at the end of a line reach the result.
std::string Joined(const std::vector<std::string_view>& lines, bool finalBreak) {
  std::string text;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // The break goes in front of every line but the first, so the last line needs no special case
    // and the end of the text is left for finalBreak to decide.
    if (i > 0) text += "\r\n";
    text += lines[i];
  }
  // The loop leaves no break after the last line, so this adds exactly one at the end.
  if (finalBreak) text += "\r\n";
  return text;
}

}  // namespace

// Takes the same path as the explanations with the final break off, so the five opening lines get
// four breaks. The string is built anew on each call; only the table is kept.
std::string GamePadOpeningText() {
  return Joined(OpeningLines(), false);
}

// Labels count from 0 while the texts number the buttons from 1: label 4 gives the text headed
// "Button 5: Kamera/Fokus", and label 12, the last, gives the one for the "Steuerkreuz".
std::string GamePadExplanation(int label) {
  // Keeping to 0..12 is the caller's duty: the assert is compiled out when NDEBUG is defined, and
  // operator[] of std::array need not check the index itself.
  assert(label >= 0 && label < kPadLabels);
  // The reference saves a copy of the entry's vector and may be held because the table is static.
  // The cast matches the array's unsigned index type and comes after the range test, since a
  // negative label would turn into a huge index.
  const Explanation& e = Explanations()[static_cast<std::size_t>(label)];
  return Joined(e.lines, e.finalBreak);
}

}  // namespace kel::help
