<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About</source>
        <translation>Über Doodlewise</translation>
    </message>
</context>
<context>
    <name>CoachLayer</name>
    <message>
        <source>Step lines</source>
        <translation>Schrittlinien</translation>
    </message>
</context>
<context>
    <name>CoachVerdict</name>
    <message>
        <source>Draw the step first.</source>
        <translation>Zeichne erst diesen Schritt.</translation>
    </message>
    <message>
        <source>Three stars! Your lines match the page.</source>
        <translation>Drei Sterne! Deine Linien passen genau.</translation>
    </message>
    <message>
        <source>Three stars! You drew %1 just right.</source>
        <translation>Drei Sterne! Super gezeichnet: %1.</translation>
    </message>
    <message>
        <source>Nearly: %1 is missing.</source>
        <translation>Fast! Das fehlt noch: %1.</translation>
    </message>
    <message>
        <source>Try again: %1 is missing.</source>
        <translation>Probier es noch mal. Das fehlt noch: %1.</translation>
    </message>
    <message>
        <source>Nearly: a line %1 is missing.</source>
        <translation>Fast! Es fehlt noch eine Linie %1.</translation>
    </message>
    <message>
        <source>Try again: a line %1 is missing.</source>
        <translation>Probier es noch mal: Es fehlt eine Linie %1.</translation>
    </message>
    <message>
        <source>Try again: follow the shape on the page.</source>
        <translation>Probier es noch mal: Zeichne die Form von der Seite nach.</translation>
    </message>
    <message>
        <source>Nearly: some of your lines are not on the page.</source>
        <translation>Fast! Ein paar Linien gibt es auf der Seite gar nicht.</translation>
    </message>
    <message>
        <source>Nearly: follow the lines on the page more closely.</source>
        <translation>Fast! Fahre die Linien der Seite noch genauer nach.</translation>
    </message>
    <message>
        <source>at the top left</source>
        <translation>oben links</translation>
    </message>
    <message>
        <source>at the top</source>
        <translation>oben</translation>
    </message>
    <message>
        <source>at the top right</source>
        <translation>oben rechts</translation>
    </message>
    <message>
        <source>on the left</source>
        <translation>links</translation>
    </message>
    <message>
        <source>in the middle</source>
        <translation>in der Mitte</translation>
    </message>
    <message>
        <source>on the right</source>
        <translation>rechts</translation>
    </message>
    <message>
        <source>at the bottom left</source>
        <translation>unten links</translation>
    </message>
    <message>
        <source>at the bottom</source>
        <translation>unten</translation>
    </message>
    <message>
        <source>at the bottom right</source>
        <translation>unten rechts</translation>
    </message>
</context>
<context>
    <name>Colour</name>
    <message>
        <source>black</source>
        <translation>schwarz</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rot</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>orange</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>gelb</translation>
    </message>
    <message>
        <source>green</source>
        <translation>grün</translation>
    </message>
    <message>
        <source>light blue</source>
        <translation>hellblau</translation>
    </message>
    <message>
        <source>dark blue</source>
        <translation>dunkelblau</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>lila</translation>
    </message>
    <message>
        <source>pink</source>
        <translation>rosa</translation>
    </message>
    <message>
        <source>brown</source>
        <translation>braun</translation>
    </message>
</context>
<context>
    <name>DeviceModule</name>
    <message>
        <source>Printing is not available: a part of Doodlewise is missing.

Please install Doodlewise again.</source>
        <translation>Drucken geht nicht: Ein Teil von Doodlewise fehlt.

Bitte installiere Doodlewise noch einmal.</translation>
    </message>
</context>
<context>
    <name>DrawingFile</name>
    <message>
        <source>Your drawing could not be saved as &quot;%1&quot;.</source>
        <translation>Dein Bild konnte nicht als „%1“ gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>General Information</source>
        <translation>Allgemeines</translation>
    </message>
    <message>
        <source>System Requirements</source>
        <translation>Was dein Computer braucht</translation>
    </message>
    <message>
        <source>What&apos;s new in this version?</source>
        <translation>Was ist neu?</translation>
    </message>
    <message>
        <source>Frequently Asked Questions</source>
        <translation>Häufige Fragen</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Hilfe und Kontakt</translation>
    </message>
    <message>
        <source>Use and Distribution</source>
        <translation>Nutzen und Weitergeben</translation>
    </message>
    <message>
        <source>Other Titles</source>
        <translation>Weitere Programme</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Hilfetext</translation>
    </message>
    <message>
        <source>This help text could not be read.</source>
        <translation>Dieser Hilfetext konnte nicht gelesen werden.</translation>
    </message>
</context>
<context>
    <name>IndexWindow</name>
    <message>
        <source>Lessons 1 to 10</source>
        <translation>Lektion 1 bis 10</translation>
    </message>
    <message>
        <source>Lessons 11 to 20</source>
        <translation>Lektion 11 bis 20</translation>
    </message>
    <message>
        <source>Lessons 21 to 30</source>
        <translation>Lektion 21 bis 30</translation>
    </message>
    <message>
        <source>Lessons 31 to 40</source>
        <translation>Lektion 31 bis 40</translation>
    </message>
    <message>
        <source>Lessons 41 to 50</source>
        <translation>Lektion 41 bis 50</translation>
    </message>
    <message>
        <source>Doodlewise - Lessons</source>
        <translation>Doodlewise - Lektionen</translation>
    </message>
    <message>
        <source>Lesson %1: %2</source>
        <translation>Lektion %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n steps</source>
        <translation>
            <numerusform>%n Schritt</numerusform>
            <numerusform>%n Schritte</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Lesson</name>
    <message>
        <source>Dog</source>
        <translation>Hund</translation>
    </message>
    <message>
        <source>3D characters</source>
        <translation>3D-Buchstaben</translation>
    </message>
    <message>
        <source>Rocket</source>
        <translation>Rakete</translation>
    </message>
    <message>
        <source>Tumbler</source>
        <translation>Trinkglas</translation>
    </message>
    <message>
        <source>Tree</source>
        <translation>Baum</translation>
    </message>
    <message>
        <source>Boot</source>
        <translation>Stiefel</translation>
    </message>
    <message>
        <source>3D shapes</source>
        <translation>3D-Formen</translation>
    </message>
    <message>
        <source>Flag</source>
        <translation>Fahne</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>Geschenk</translation>
    </message>
    <message>
        <source>Fruit bowl</source>
        <translation>Obstschale</translation>
    </message>
    <message>
        <source>Girl</source>
        <translation>Mädchen</translation>
    </message>
    <message>
        <source>Wood</source>
        <translation>Holz</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Fenster</translation>
    </message>
    <message>
        <source>Fish</source>
        <translation>Fisch</translation>
    </message>
    <message>
        <source>Kite</source>
        <translation>Flugdrachen</translation>
    </message>
    <message>
        <source>Dragon</source>
        <translation>Drache</translation>
    </message>
    <message>
        <source>Cat</source>
        <translation>Katze</translation>
    </message>
    <message>
        <source>Ice</source>
        <translation>Eiswürfel</translation>
    </message>
    <message>
        <source>Basket</source>
        <translation>Korb</translation>
    </message>
    <message>
        <source>Hedgehog</source>
        <translation>Igel</translation>
    </message>
    <message>
        <source>House</source>
        <translation>Haus</translation>
    </message>
    <message>
        <source>Skateboard</source>
        <translation>Skateboard</translation>
    </message>
    <message>
        <source>Bird</source>
        <translation>Vogel</translation>
    </message>
    <message>
        <source>Car</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Boy</source>
        <translation>Junge</translation>
    </message>
    <message>
        <source>Fence</source>
        <translation>Zaun</translation>
    </message>
    <message>
        <source>Tunnel</source>
        <translation>Tunnel</translation>
    </message>
    <message>
        <source>Buildings</source>
        <translation>Häuserreihe</translation>
    </message>
    <message>
        <source>Boat</source>
        <translation>Boot</translation>
    </message>
    <message>
        <source>Mailbox</source>
        <translation>Briefkasten</translation>
    </message>
    <message>
        <source>Monster</source>
        <translation>Monster</translation>
    </message>
    <message>
        <source>Baseball</source>
        <translation>Baseball</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Maus</translation>
    </message>
    <message>
        <source>Bear</source>
        <translation>Bär</translation>
    </message>
    <message>
        <source>Rose</source>
        <translation>Rose</translation>
    </message>
    <message>
        <source>Wishing well</source>
        <translation>Wunschbrunnen</translation>
    </message>
    <message>
        <source>Brick wall</source>
        <translation>Ziegelmauer</translation>
    </message>
    <message>
        <source>Rug</source>
        <translation>Teppich</translation>
    </message>
    <message>
        <source>Building</source>
        <translation>Hochhaus</translation>
    </message>
    <message>
        <source>Mountains</source>
        <translation>Berge</translation>
    </message>
    <message>
        <source>Face</source>
        <translation>Gesicht</translation>
    </message>
    <message>
        <source>Hand</source>
        <translation>Hand</translation>
    </message>
    <message>
        <source>Foot</source>
        <translation>Fuß</translation>
    </message>
    <message>
        <source>Lips</source>
        <translation>Lippen</translation>
    </message>
    <message>
        <source>Eye</source>
        <translation>Auge</translation>
    </message>
    <message>
        <source>Eyes</source>
        <translation>Augen</translation>
    </message>
    <message>
        <source>Nose</source>
        <translation>Nase</translation>
    </message>
    <message>
        <source>Ear</source>
        <translation>Ohr</translation>
    </message>
    <message>
        <source>Human figure</source>
        <translation>Menschenfigur</translation>
    </message>
</context>
<context>
    <name>LessonCoach</name>
    <message>
        <source>The steps of this lesson could not be read, so the drawing cannot be checked.</source>
        <translation>Die Schritte dieser Lektion konnten nicht gelesen werden. Darum kann die Zeichnung nicht geprüft werden.</translation>
    </message>
</context>
<context>
    <name>LessonHandout</name>
    <message>
        <source>Step %1 of %2</source>
        <translation>Schritt %1 von %2</translation>
    </message>
    <message>
        <source>Doodlewise - Lesson %1 steps</source>
        <translation>Doodlewise - Lektion %1, Schritte</translation>
    </message>
    <message>
        <source>Lesson %1 steps</source>
        <translation>Lektion %1, Schritte</translation>
    </message>
</context>
<context>
    <name>LessonPageWindow</name>
    <message>
        <source>Use the provided examples and instructions to perform basic drawing practice in the area above.  Once you understand the lesson use pencil and paper to work through the lesson again.</source>
        <translation>Übe oben mit den Bildern und Anleitungen. Wenn du die Lektion kannst, zeichne sie noch einmal mit Bleistift auf Papier.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>&lt; Previous Page</source>
        <translation>&lt; Zurück</translation>
    </message>
    <message>
        <source>Next Page &gt;</source>
        <translation>Weiter &gt;</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Übersicht</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Stift</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Radierer</translation>
    </message>
    <message>
        <source>- Lighter</source>
        <translation>- Heller</translation>
    </message>
    <message>
        <source>+ Darker</source>
        <translation>+ Dunkler</translation>
    </message>
    <message>
        <source>Pen Color:</source>
        <translation>Stiftfarbe:</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>Oval</source>
        <translation>Oval</translation>
    </message>
    <message>
        <source>Brush</source>
        <translation>Pinsel</translation>
    </message>
    <message>
        <source>Lesson page</source>
        <translation>Lektionsseite</translation>
    </message>
    <message>
        <source>Drawing area</source>
        <translation>Zeichenfläche</translation>
    </message>
    <message>
        <source>Clear drawing</source>
        <translation>Zeichnung löschen</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Vorige Seite</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Nächste Seite</translation>
    </message>
    <message>
        <source>Return to index</source>
        <translation>Zurück zur Übersicht</translation>
    </message>
    <message>
        <source>Lighter</source>
        <translation>Heller</translation>
    </message>
    <message>
        <source>Darker</source>
        <translation>Dunkler</translation>
    </message>
    <message>
        <source>Pen colors</source>
        <translation>Stiftfarben</translation>
    </message>
    <message>
        <source>Pen size</source>
        <translation>Stiftgröße</translation>
    </message>
    <message>
        <source>Bigger pen</source>
        <translation>Dickerer Stift</translation>
    </message>
    <message>
        <source>Smaller pen</source>
        <translation>Dünnerer Stift</translation>
    </message>
    <message>
        <source>Drawing tool</source>
        <translation>Zeichenwerkzeug</translation>
    </message>
    <message>
        <source>Doodlewise - Lesson %1</source>
        <translation>Doodlewise - Lektion %1</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Prüfen</translation>
    </message>
    <message>
        <source>Check My Drawing</source>
        <translation>Meine Zeichnung prüfen</translation>
    </message>
    <message>
        <source>Stars for how the step on the page came out</source>
        <translation>Sterne dafür, wie der Schritt gelungen ist</translation>
    </message>
    <message>
        <source>Save your drawing before you leave Lesson %1?</source>
        <translation>Möchtest du deine Zeichnung speichern, bevor du Lektion %1 verlässt?</translation>
    </message>
    <message>
        <source>Saved as %1</source>
        <translation>Gespeichert als %1</translation>
    </message>
</context>
<context>
    <name>MenuBar</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>Clear Drawing Space</source>
        <translation>Zeichenfläche leeren</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Blättern</translation>
    </message>
    <message>
        <source>Return to Index</source>
        <translation>Zurück zur Übersicht</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>Vorige Seite</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Nächste Seite</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Werkzeuge</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Stift</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>Oval</source>
        <translation>Oval</translation>
    </message>
    <message>
        <source>Smaller Pen</source>
        <translation>Dünnerer Stift</translation>
    </message>
    <message>
        <source>Bigger Pen</source>
        <translation>Dickerer Stift</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Doodlewise &amp;Help</source>
        <translation>Doodlewise-&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;About Doodlewise</source>
        <translation>Ü&amp;ber Doodlewise</translation>
    </message>
    <message>
        <source>Check My Drawing</source>
        <translation>Meine Zeichnung &amp;prüfen</translation>
    </message>
    <message>
        <source>Show Step Lines</source>
        <translation>Schrittlinien &amp;zeigen</translation>
    </message>
    <message>
        <source>Print Lesson Steps…</source>
        <translation>Lektionsschritte drucken…</translation>
    </message>
</context>
<context>
    <name>PageArea</name>
    <message>
        <source>Step %1 of %2</source>
        <translation>Schritt %1 von %2</translation>
    </message>
    <message>
        <source>This page could not be read.</source>
        <translation>Diese Seite konnte nicht gelesen werden.</translation>
    </message>
</context>
<context>
    <name>PageLoader</name>
    <message>
        <source>Resources not found.  Please reinstall from original download. [702]</source>
        <translation>Die Lektionsseiten fehlen. Bitte installiere Doodlewise noch einmal. [702]</translation>
    </message>
    <message>
        <source>Unable to open resources. [703]</source>
        <translation>Die Lektionsseiten lassen sich nicht öffnen. [703]</translation>
    </message>
</context>
<context>
    <name>PenSizeButtons</name>
    <message>
        <source>Pen size %1</source>
        <translation>Stiftgröße %1</translation>
    </message>
</context>
<context>
    <name>PracticeSheet</name>
    <message>
        <source>Lesson %1</source>
        <translation>Lektion %1</translation>
    </message>
    <message>
        <source>Continue your drawing practice below.</source>
        <translation>Übe unten weiter.</translation>
    </message>
    <message>
        <source>Doodlewise - Lesson %1 practice sheet</source>
        <translation>Doodlewise - Lektion %1, Übungsblatt</translation>
    </message>
    <message>
        <source>Lesson %1 practice sheet</source>
        <translation>Lektion %1, Übungsblatt</translation>
    </message>
</context>
<context>
    <name>ProductTexts</name>
    <message>
        <source>Software developed by %1.</source>
        <translation>Programm: %1.</translation>
    </message>
    <message>
        <source>Interface graphics, lessons and artwork by %1.</source>
        <translation>Bilder, Lektionen und Gestaltung: %1.</translation>
    </message>
    <message>
        <source>%1 %2, copyright © 2026 %3. All rights reserved. Lesson pages may be printed for the learner&apos;s own practice.</source>
        <translation>%1 %2, Copyright © 2026 %3. Alle Rechte vorbehalten. Lektionsseiten dürfen zum eigenen Üben gedruckt werden.</translation>
    </message>
    <message>
        <source>%1 %2 – drawing lessons. Copyright © 2026 %3. All rights reserved.</source>
        <translation>%1 %2 – Zeichenkurs. Copyright © 2026 %3. Alle Rechte vorbehalten.</translation>
    </message>
</context>
<context>
    <name>QtPlatform</name>
    <message>
        <source>Don&apos;t Save</source>
        <translation>Nicht speichern</translation>
    </message>
</context>
<context>
    <name>ScreenFit</name>
    <message>
        <source>This screen is smaller than %1 needs, so everything is shown smaller to fit. Some words may be hard to read. On a bigger screen, %1 is shown at its normal size.</source>
        <translation>Dieser Bildschirm ist kleiner, als %1 ihn braucht. Darum ist alles etwas kleiner, und manche Wörter sind schwer zu lesen. Auf einem größeren Bildschirm hat %1 seine normale Größe.</translation>
    </message>
</context>
<context>
    <name>SketchCanv</name>
    <message>
        <source>Lesson %1</source>
        <translation>Lektion %1</translation>
    </message>
</context>
<context>
    <name>SystemRequirement</name>
    <message>
        <source>This program requires %1 %2 or higher.</source>
        <translation>Dieses Programm braucht %1 %2 oder neuer.</translation>
    </message>
</context>
<context>
    <name>WholeFileWriter</name>
    <message>
        <source>it is a folder, not a file</source>
        <translation>das ist ein Ordner, keine Datei</translation>
    </message>
    <message>
        <source>it is a device, not a file</source>
        <translation>das ist ein Gerät, keine Datei</translation>
    </message>
    <message>
        <source>it is a pipe, not a file</source>
        <translation>das ist eine Pipe, keine Datei</translation>
    </message>
    <message>
        <source>it is a socket, not a file</source>
        <translation>das ist ein Socket, keine Datei</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>das ist keine Datei</translation>
    </message>
    <message>
        <source>it is a link to a folder, not to a file</source>
        <translation>das ist eine Verknüpfung zu einem Ordner, nicht zu einer Datei</translation>
    </message>
    <message>
        <source>it is a link to a device, not to a file</source>
        <translation>das ist eine Verknüpfung zu einem Gerät, nicht zu einer Datei</translation>
    </message>
    <message>
        <source>it is a link to a pipe, not to a file</source>
        <translation>das ist eine Verknüpfung zu einer Pipe, nicht zu einer Datei</translation>
    </message>
    <message>
        <source>it is a link to a socket, not to a file</source>
        <translation>das ist eine Verknüpfung zu einem Socket, nicht zu einer Datei</translation>
    </message>
    <message>
        <source>it is a link to something that is not a file</source>
        <translation>das ist eine Verknüpfung zu etwas, das keine Datei ist</translation>
    </message>
    <message>
        <source>it is a link to something that is not there</source>
        <translation>das ist eine Verknüpfung ins Leere</translation>
    </message>
</context>
</TS>
