<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>ChannelEditor</name>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Pfad</translation>
    </message>
    <message>
        <source>Edit Satellites</source>
        <translation>Satelliten ändern</translation>
    </message>
    <message>
        <source>Edit Transponders</source>
        <translation>Transponder ändern</translation>
    </message>
    <message>
        <source>Edit Channels</source>
        <translation>Sender ändern</translation>
    </message>
    <message>
        <source>Edit Favourites</source>
        <translation>Favoriten ändern</translation>
    </message>
    <message>
        <source>Open the user guide</source>
        <translation>Handbuch öffnen</translation>
    </message>
    <message>
        <source>User guide</source>
        <translation>Handbuch</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>Too&amp;ls</source>
        <translation>E&amp;xtras</translation>
    </message>
    <message>
        <source>Hel&amp;p</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Öffnen...</translation>
    </message>
    <message>
        <source>Export Channel List...</source>
        <translation>Senderliste exportieren...</translation>
    </message>
    <message>
        <source>Print Channel List...</source>
        <translation>Senderliste drucken...</translation>
    </message>
    <message>
        <source>Apply Reference List...</source>
        <translation>Referenzliste anwenden...</translation>
    </message>
    <message>
        <source>Compare With File...</source>
        <translation>Mit Datei vergleichen...</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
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
        <source>Find...</source>
        <translation>Suchen...</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>Move Page Up</source>
        <translation>Seite nach oben</translation>
    </message>
    <message>
        <source>Move Page Down</source>
        <translation>Seite nach unten</translation>
    </message>
    <message>
        <source>Move To Top</source>
        <translation>Ganz nach oben</translation>
    </message>
    <message>
        <source>Move To Bottom</source>
        <translation>Ganz nach unten</translation>
    </message>
    <message>
        <source>Move To Row...</source>
        <translation>Nach Zeile...</translation>
    </message>
    <message>
        <source>Sort Selection By Name</source>
        <translation>Auswahl nach Name sortieren</translation>
    </message>
    <message>
        <source>Find Duplicates...</source>
        <translation>Duplikate suchen...</translation>
    </message>
    <message>
        <source>Check Channel List...</source>
        <translation>Senderliste prüfen...</translation>
    </message>
    <message>
        <source>User Guide</source>
        <translation>Handbuch</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>Undone</source>
        <translation>Widerrufen</translation>
    </message>
    <message>
        <source>Redone</source>
        <translation>Wiederholt</translation>
    </message>
    <message>
        <source>%1 channel moved to row %2</source>
        <translation>%1 Sender nach Zeile %2 verschoben</translation>
    </message>
    <message>
        <source>%1 channels moved to row %2</source>
        <translation>%1 Sender nach Zeile %2 verschoben</translation>
    </message>
    <message>
        <source>%1 channels sorted by name</source>
        <translation>%1 Sender nach Name sortiert</translation>
    </message>
    <message>
        <source>%1 duplicate removed</source>
        <translation>%1 Duplikat entfernt</translation>
    </message>
    <message>
        <source>%1 duplicates removed</source>
        <translation>%1 Duplikate entfernt</translation>
    </message>
    <message>
        <source>Move To Row</source>
        <translation>Verschieben</translation>
    </message>
    <message>
        <source>Move the selected rows to row (1 - %1):</source>
        <translation>Auswahl verschieben nach Zeile (1 - %1):</translation>
    </message>
    <message>
        <source>Reference list applied: %1 channels matched, %2 new.</source>
        <translation>Referenzliste angewendet: %1 Sender zugeordnet, %2 neu.</translation>
    </message>
    <message>
        <source>Channel list exported: %1 channels.</source>
        <translation>Senderliste exportiert: %1 Sender.</translation>
    </message>
    <message>
        <source>The channel list has changes that are not saved yet.</source>
        <translation>Die Senderliste enthält noch nicht gespeicherte Änderungen.</translation>
    </message>
    <message>
        <source>Save them as a new channel file first?</source>
        <translation>Zuerst als neue Senderdatei speichern?</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Edits the channel list (.vcn) of the V.O.R.N Z5 Duo satellite receiver: satellites, transponders, channels and five favourite groups. The opened file is never overwritten; the new list is saved beside it as NEW_&lt;name&gt;.</source>
        <translation>Bearbeitet die Senderliste (.vcn) des Satellitenreceivers V.O.R.N Z5 Duo: Satelliten, Transponder, Sender und fünf Favoritengruppen. Die geöffnete Datei wird nie überschrieben; die neue Liste wird daneben als NEW_&lt;name&gt; gespeichert.</translation>
    </message>
    <message>
        <source>Free software under the GNU General Public License, version 3 or (at your option) any later version. It comes with ABSOLUTELY NO WARRANTY.</source>
        <translation>Freie Software unter der GNU General Public License, Version 3 oder (nach Ihrer Wahl) jeder späteren Version. Sie wird OHNE JEGLICHE GARANTIE bereitgestellt.</translation>
    </message>
    <message>
        <source>VORN Channel Files (*.vcn)</source>
        <translation>VORN-Senderdateien (*.vcn)</translation>
    </message>
    <message>
        <source>TP Signature : OK</source>
        <translation>TP-Signatur : OK</translation>
    </message>
    <message>
        <source>Wrong TP Signature</source>
        <translation>Falsche TP-Signatur</translation>
    </message>
    <message>
        <source>TP DataBase : OK</source>
        <translation>TP-Datenbank : OK</translation>
    </message>
    <message>
        <source>Wrong TP DataBase Version</source>
        <translation>Falsche TP-Datenbankversion</translation>
    </message>
    <message>
        <source>Wrong TP DataBase Count</source>
        <translation>Falsche TP-Datenbankanzahl</translation>
    </message>
    <message>
        <source>TP DataBase CRC : OK</source>
        <translation>TP-Datenbank-CRC : OK</translation>
    </message>
    <message>
        <source>Wrong TP DataBase CRC</source>
        <translation>Falsche TP-Datenbank-CRC</translation>
    </message>
    <message>
        <source>Service Signature : OK</source>
        <translation>Dienst-Signatur : OK</translation>
    </message>
    <message>
        <source>Wrong Service Signature</source>
        <translation>Falsche Dienst-Signatur</translation>
    </message>
    <message>
        <source>Service DataBase : OK</source>
        <translation>Dienst-Datenbank : OK</translation>
    </message>
    <message>
        <source>Wrong Service DataBase Version</source>
        <translation>Falsche Dienst-Datenbankversion</translation>
    </message>
    <message>
        <source>Wrong Service DataBase Count</source>
        <translation>Falsche Dienst-Datenbankanzahl</translation>
    </message>
    <message>
        <source>Service DataBase CRC : OK</source>
        <translation>Dienst-Datenbank-CRC : OK</translation>
    </message>
    <message>
        <source>Wrong Service DataBase CRC</source>
        <translation>Falsche Dienst-Datenbank-CRC</translation>
    </message>
    <message>
        <source>Config Signature : OK</source>
        <translation>Konfig-Signatur : OK</translation>
    </message>
    <message>
        <source>Wrong Config Signature</source>
        <translation>Falsche Konfig-Signatur</translation>
    </message>
    <message>
        <source>Config CRC : OK</source>
        <translation>Konfig-CRC : OK</translation>
    </message>
    <message>
        <source>Wrong Config CRC</source>
        <translation>Falsche Konfig-CRC</translation>
    </message>
    <message>
        <source>The file is in use by another program.</source>
        <translation>Die Datei ist anderweitig in Gebrauch.</translation>
    </message>
    <message>
        <source>Error[0] : Wrong File Format.</source>
        <translation>Error[0] : Falsches Dateiformat.</translation>
    </message>
    <message>
        <source>Error[1] : Couldn&apos;t open VORN channel file.
</source>
        <translation>Error[1] : Kann VORN-Senderdatei nicht öffnen.
</translation>
    </message>
    <message>
        <source>Error[2] : Wrong file format, Not a VORN File!</source>
        <translation>Error[2] : Falsches Dateiformat, keine VORN-Datei!</translation>
    </message>
    <message>
        <source>Error[3] : Wrong file format, Not a channel File!</source>
        <translation>Error[3] : Falsches Dateiformat, keine Senderdatei!</translation>
    </message>
    <message>
        <source>Error[4] : Wrong CRC, The file is corrupted!</source>
        <translation>Error[4] : Falsche CRC, die Datei ist beschädigt!</translation>
    </message>
    <message>
        <source>Error[5] : Wrong Config file, The file is corrupted!</source>
        <translation>Error[5] : Falsche Konfiguration, die Datei ist beschädigt!</translation>
    </message>
    <message>
        <source>Error[6] : Wrong transponder list, The file is corrupted!</source>
        <translation>Error[6] : Falsche Transponderliste, die Datei ist beschädigt!</translation>
    </message>
    <message>
        <source>Error[7] : Wrong service List, The file is corrupted!</source>
        <translation>Error[7] : Falsche Dienstliste, die Datei ist beschädigt!</translation>
    </message>
    <message>
        <source>Problem writing to file.</source>
        <translation>Fehler beim Schreiben der Datei.</translation>
    </message>
    <message>
        <source>File Error</source>
        <translation>Dateifehler</translation>
    </message>
    <message>
        <source>CRC Error</source>
        <translation>CRC-Fehler</translation>
    </message>
    <message>
        <source>Config Error</source>
        <translation>Konfig-Fehler</translation>
    </message>
    <message>
        <source>Tp Error</source>
        <translation>TP-Fehler</translation>
    </message>
    <message>
        <source>List Error</source>
        <translation>Listenfehler</translation>
    </message>
    <message>
        <source>Error creating new file.</source>
        <translation>Fehler beim Erstellen der Datei.</translation>
    </message>
    <message>
        <source>Level[8] : Couldn&apos;t create New VCN File.</source>
        <translation>Level[8] : Kann neue VCN-Datei nicht erstellen.</translation>
    </message>
    <message>
        <source>Level[9] : Couldn&apos;t create New VCN File.</source>
        <translation>Level[9] : Kann neue VCN-Datei nicht erstellen.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Saving....</source>
        <translation>Speichern....</translation>
    </message>
    <message>
        <source>The New VORN Channel File Successfully Created.</source>
        <translation>Neue VORN-Senderdatei erfolgreich erstellt.</translation>
    </message>
    <message>
        <source> Created</source>
        <translation> erstellt</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Erfolg</translation>
    </message>
    <message>
        <source>Move Error</source>
        <translation>Verschiebefehler</translation>
    </message>
    <message>
        <source>You must move Selection.</source>
        <translation>Bitte Auswahl verschieben.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value.</source>
        <translation>&apos;%1&apos; ist kein gültiger Ganzzahlwert.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value.</source>
        <translation>&apos;%1&apos; ist kein gültiger Gleitkommawert.</translation>
    </message>
    <message>
        <source>%1 %2 is out of range: enter a number from %3 to %4.</source>
        <translation>%1 %2 liegt außerhalb des Bereichs: Zahl von %3 bis %4 eingeben.</translation>
    </message>
    <message>
        <source>The orbital position must lie between 0,0 and 180,0 degrees.</source>
        <translation>Die Orbitposition muss zwischen 0,0 und 180,0 Grad liegen.</translation>
    </message>
    <message>
        <source>Export Channel List</source>
        <translation>Senderliste exportieren</translation>
    </message>
    <message>
        <source>Channel lists (*.csv *.html)</source>
        <translation>Senderlisten (*.csv *.html)</translation>
    </message>
    <message>
        <source>Give the file a name that ends in .csv (for a spreadsheet) or .html (for a web page).</source>
        <translation>Der Dateiname muss auf .csv (Tabelle) oder .html (Webseite) enden.</translation>
    </message>
    <message>
        <source> could not be written: %1.</source>
        <translation> nicht schreibbar: %1.</translation>
    </message>
    <message>
        <source>Print Channel List</source>
        <translation>Senderliste drucken</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Sat Name</source>
        <translation>Sat-Name</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Satellites</source>
        <translation>Satelliten</translation>
    </message>
    <message>
        <source>Satellite Settings</source>
        <translation>Sat-Einstellungen</translation>
    </message>
    <message>
        <source>Satellite Name</source>
        <translation>Satellitenname</translation>
    </message>
    <message>
        <source>Orbital Position</source>
        <translation>Orbitposition</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Ausrichtung</translation>
    </message>
    <message>
        <source>West</source>
        <translation>West</translation>
    </message>
    <message>
        <source>East</source>
        <translation>Ost</translation>
    </message>
    <message>
        <source>LNB Type</source>
        <translation>LNB-Typ</translation>
    </message>
    <message>
        <source>Universal</source>
        <translation>Universal</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>Low Frequency</source>
        <translation>Untere Frequenz</translation>
    </message>
    <message>
        <source>High frequency</source>
        <translation>Obere Frequenz</translation>
    </message>
    <message>
        <source>DiSEqC Type</source>
        <translation>DiSEqC-Typ</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>ToneBurst</source>
        <translation>ToneBurst</translation>
    </message>
    <message>
        <source>Switch 1.0</source>
        <translation>Schalter 1.0</translation>
    </message>
    <message>
        <source>Switch 1.1</source>
        <translation>Schalter 1.1</translation>
    </message>
    <message>
        <source>Motor</source>
        <translation>Motor</translation>
    </message>
    <message>
        <source>Goto X</source>
        <translation>Goto X</translation>
    </message>
    <message>
        <source>DiSEqC Port</source>
        <translation>DiSEqC-Port</translation>
    </message>
    <message>
        <source>Port A</source>
        <translation>Port A</translation>
    </message>
    <message>
        <source>Port B</source>
        <translation>Port B</translation>
    </message>
    <message>
        <source>Port C</source>
        <translation>Port C</translation>
    </message>
    <message>
        <source>Port D</source>
        <translation>Port D</translation>
    </message>
    <message>
        <source>Apply Changes</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Add satellite</source>
        <translation>Neuer Satellit</translation>
    </message>
    <message>
        <source>Transponders</source>
        <translation>Transponder</translation>
    </message>
    <message>
        <source>Choose Satellite</source>
        <translation>Satellit wählen</translation>
    </message>
    <message>
        <source>Transponder Edit</source>
        <translation>Transponder ändern</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequenz</translation>
    </message>
    <message>
        <source>Symbol Rate</source>
        <translation>Symbolrate</translation>
    </message>
    <message>
        <source>Polarity</source>
        <translation>Polarisation</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Vertikal</translation>
    </message>
    <message>
        <source>F.E.C</source>
        <translation>F.E.C</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Add Transponder</source>
        <translation>Neuer Transponder</translation>
    </message>
    <message>
        <source>Delete Selected</source>
        <translation>Auswahl löschen</translation>
    </message>
    <message>
        <source>Number Of Transponders In The current Satellite : %1/%2</source>
        <translation>Anzahl Transponder im aktuellen Satelliten : %1/%2</translation>
    </message>
    <message>
        <source>Number Of Transponders In The current Satellite : .../...</source>
        <translation>Anzahl Transponder im aktuellen Satelliten : .../...</translation>
    </message>
    <message>
        <source>Number Of Transponders In The Whole Data Base   : %1/%2</source>
        <translation>Anzahl Transponder in der ganzen Datenbank : %1/%2</translation>
    </message>
    <message>
        <source>Number Of Transponders In The Whole Data Base   : ..../....</source>
        <translation>Anzahl Transponder in der ganzen Datenbank : ..../....</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Sender</translation>
    </message>
    <message>
        <source>Tv or Radio</source>
        <translation>TV oder Radio</translation>
    </message>
    <message>
        <source>Tv</source>
        <translation>TV</translation>
    </message>
    <message>
        <source>Radio</source>
        <translation>Radio</translation>
    </message>
    <message>
        <source>Sat Sort</source>
        <translation>Satellit</translation>
    </message>
    <message>
        <source>All Satellites</source>
        <translation>Alle Satelliten</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>Sortierung</translation>
    </message>
    <message>
        <source>1-2-3</source>
        <translation>1-2-3</translation>
    </message>
    <message>
        <source>A - Z</source>
        <translation>A - Z</translation>
    </message>
    <message>
        <source>Z - A</source>
        <translation>Z - A</translation>
    </message>
    <message>
        <source>FTA</source>
        <translation>FTA</translation>
    </message>
    <message>
        <source>Scramb.</source>
        <translation>Verschl.</translation>
    </message>
    <message>
        <source>caID</source>
        <translation>caID</translation>
    </message>
    <message>
        <source>Provider</source>
        <translation>Anbieter</translation>
    </message>
    <message>
        <source>Language </source>
        <translation>Sprache </translation>
    </message>
    <message>
        <source>Additional List</source>
        <translation>Zusatzliste</translation>
    </message>
    <message>
        <source>All ...</source>
        <translation>Alle ...</translation>
    </message>
    <message>
        <source>All Systems</source>
        <translation>Alle Systeme</translation>
    </message>
    <message>
        <source>All Providers</source>
        <translation>Alle Anbieter</translation>
    </message>
    <message>
        <source>All Languages</source>
        <translation>Alle Sprachen</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Andere</translation>
    </message>
    <message>
        <source>Num.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Gesp.</translation>
    </message>
    <message>
        <source>Fav 1</source>
        <translation>Fav 1</translation>
    </message>
    <message>
        <source>Fav 2</source>
        <translation>Fav 2</translation>
    </message>
    <message>
        <source>Fav 3</source>
        <translation>Fav 3</translation>
    </message>
    <message>
        <source>Fav 4</source>
        <translation>Fav 4</translation>
    </message>
    <message>
        <source>Fav 5</source>
        <translation>Fav 5</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Gesperrt</translation>
    </message>
    <message>
        <source>In Fav %1</source>
        <translation>In Fav %1</translation>
    </message>
    <message>
        <source>Channel Edit</source>
        <translation>Sender ändern</translation>
    </message>
    <message>
        <source>Channel Name : </source>
        <translation>Sendername : </translation>
    </message>
    <message>
        <source>Provider Name : </source>
        <translation>Anbietername : </translation>
    </message>
    <message>
        <source>Service ID : </source>
        <translation>Service-ID : </translation>
    </message>
    <message>
        <source>Video Pid : </source>
        <translation>Video-PID : </translation>
    </message>
    <message>
        <source>Audio Pid : </source>
        <translation>Audio-PID : </translation>
    </message>
    <message>
        <source>PCR Pid : </source>
        <translation>PCR-PID : </translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>CA Flag</source>
        <translation>CA-Flag</translation>
    </message>
    <message>
        <source>Free To Air</source>
        <translation>Frei</translation>
    </message>
    <message>
        <source>Scrambled</source>
        <translation>Verschlüsselt</translation>
    </message>
    <message>
        <source>Lock/Unlock Selected</source>
        <translation>Auswahl sperren/entsperren</translation>
    </message>
    <message>
        <source>Add to/Remove from Fav1</source>
        <translation>Zu Fav1 hinzufügen/entfernen</translation>
    </message>
    <message>
        <source>Add to/Remove from Fav2</source>
        <translation>Zu Fav2 hinzufügen/entfernen</translation>
    </message>
    <message>
        <source>Add to/Remove from Fav3</source>
        <translation>Zu Fav3 hinzufügen/entfernen</translation>
    </message>
    <message>
        <source>Add to/Remove from Fav4</source>
        <translation>Zu Fav4 hinzufügen/entfernen</translation>
    </message>
    <message>
        <source>Add to/Remove from Fav5</source>
        <translation>Zu Fav5 hinzufügen/entfernen</translation>
    </message>
    <message>
        <source>Service ID</source>
        <translation>Service-ID</translation>
    </message>
    <message>
        <source>Find a channel</source>
        <translation>Sender suchen</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Select A Satellite &amp; A Transponder</source>
        <translation>Satellit &amp; Transponder wählen</translation>
    </message>
    <message>
        <source>Choose A Satellite</source>
        <translation>Satellit wählen</translation>
    </message>
    <message>
        <source>Choose A Transponder</source>
        <translation>Transponder wählen</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>No Transponders</source>
        <translation>Keine Transponder</translation>
    </message>
    <message>
        <source>Favourite members</source>
        <translation>Favoriten-Sender</translation>
    </message>
    <message>
        <source>Favourite Groups</source>
        <translation>Favoritengruppen</translation>
    </message>
    <message>
        <source>Choose Group</source>
        <translation>Gruppe wählen</translation>
    </message>
    <message>
        <source>Group Names</source>
        <translation>Gruppennamen</translation>
    </message>
    <message>
        <source>Fav %1 name</source>
        <translation>Name Fav %1</translation>
    </message>
    <message>
        <source>Fav%1 List Contains: %2 / %3</source>
        <translation>Fav%1-Liste enthält: %2 / %3</translation>
    </message>
    <message>
        <source>Apply Reference List</source>
        <translation>Referenzliste anwenden</translation>
    </message>
    <message>
        <source>Matched by service ID: %1</source>
        <translation>Zugeordnet per Service-ID: %1</translation>
    </message>
    <message>
        <source>Matched by name: %1</source>
        <translation>Zugeordnet per Name: %1</translation>
    </message>
    <message>
        <source>Unmatched in the reference: %1</source>
        <translation>Ohne Zuordnung in Referenz: %1</translation>
    </message>
    <message>
        <source>Unmatched in the target: %1</source>
        <translation>Ohne Zuordnung im Ziel: %1</translation>
    </message>
    <message>
        <source>Favourite group members kept: %1</source>
        <translation>Favoriteneinträge behalten: %1</translation>
    </message>
    <message>
        <source>Favourite group members dropped: %1</source>
        <translation>Favoriteneinträge verworfen: %1</translation>
    </message>
    <message>
        <source>The open list after the carry-over:</source>
        <translation>Die offene Liste nach der Übernahme:</translation>
    </message>
    <message>
        <source>Channels of the reference not in this list:</source>
        <translation>Sender der Referenz, nicht in dieser Liste:</translation>
    </message>
    <message>
        <source>The channels after the carry-over</source>
        <translation>Die Sender nach der Übernahme</translation>
    </message>
    <message>
        <source>The reference&apos;s channels not in this list</source>
        <translation>Referenzsender nicht in dieser Liste</translation>
    </message>
    <message>
        <source>Carry:</source>
        <translation>Übernehmen:</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Reihenfolge</translation>
    </message>
    <message>
        <source>Locks</source>
        <translation>Sperren</translation>
    </message>
    <message>
        <source>Favourites</source>
        <translation>Favoriten</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Satellit</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>Transponder</translation>
    </message>
    <message>
        <source>Found</source>
        <translation>Gefunden</translation>
    </message>
    <message>
        <source>Not In This List</source>
        <translation>Nicht in der Liste</translation>
    </message>
    <message>
        <source>new in this list</source>
        <translation>neu in dieser Liste</translation>
    </message>
    <message>
        <source>by service ID</source>
        <translation>per Service-ID</translation>
    </message>
    <message>
        <source>by name</source>
        <translation>per Name</translation>
    </message>
    <message>
        <source>Compare With File</source>
        <translation>Mit Datei vergleichen</translation>
    </message>
    <message>
        <source>Changes</source>
        <translation>Änderungen</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Änderung</translation>
    </message>
    <message>
        <source>What</source>
        <translation>Was</translation>
    </message>
    <message>
        <source>No differences.</source>
        <translation>Keine Unterschiede.</translation>
    </message>
    <message>
        <source>Show Channel</source>
        <translation>Sender zeigen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>satellites: %1 added, %2 removed, %3 changed; transponders: %4 added, %5 removed; services: %6 added, %7 removed, %8 renamed, %9 moved, %10 PIDs changed, %11 CA flag changed, %12 lock changed, %13 favourites changed</source>
        <translation>Satelliten: %1 neu, %2 entfernt, %3 geändert; Transponder: %4 neu, %5 entfernt; Dienste: %6 neu, %7 entfernt, %8 umbenannt, %9 verschoben, %10 PIDs geändert, %11 CA-Flag geändert, %12 Sperre geändert, %13 Favoriten geändert</translation>
    </message>
    <message>
        <source>satellite added</source>
        <translation>Satellit hinzugefügt</translation>
    </message>
    <message>
        <source>satellite removed</source>
        <translation>Satellit entfernt</translation>
    </message>
    <message>
        <source>satellite changed</source>
        <translation>Satellit geändert</translation>
    </message>
    <message>
        <source>transponder added</source>
        <translation>Transponder hinzugefügt</translation>
    </message>
    <message>
        <source>transponder removed</source>
        <translation>Transponder entfernt</translation>
    </message>
    <message>
        <source>channel added</source>
        <translation>Sender hinzugefügt</translation>
    </message>
    <message>
        <source>channel removed</source>
        <translation>Sender entfernt</translation>
    </message>
    <message>
        <source>channel renamed</source>
        <translation>Sender umbenannt</translation>
    </message>
    <message>
        <source>channel moved</source>
        <translation>Sender verschoben</translation>
    </message>
    <message>
        <source>channel PIDs</source>
        <translation>Sender-PIDs</translation>
    </message>
    <message>
        <source>channel CA flag</source>
        <translation>Sender-CA-Flag</translation>
    </message>
    <message>
        <source>channel lock</source>
        <translation>Sendersperre</translation>
    </message>
    <message>
        <source>channel favourites</source>
        <translation>Sender-Favoriten</translation>
    </message>
    <message>
        <source>Find Duplicates</source>
        <translation>Duplikate suchen</translation>
    </message>
    <message>
        <source>Copies</source>
        <translation>Kopien</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>Same</source>
        <translation>Gleich</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Aktion</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Zeile</translation>
    </message>
    <message>
        <source>service ID</source>
        <translation>Service-ID</translation>
    </message>
    <message>
        <source>name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Behalten</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>TV %1</source>
        <translation>TV %1</translation>
    </message>
    <message>
        <source>Radio %1</source>
        <translation>Radio %1</translation>
    </message>
    <message>
        <source>No duplicates found.</source>
        <translation>Keine Duplikate gefunden.</translation>
    </message>
    <message>
        <source>Keep/Remove Selected</source>
        <translation>Auswahl behalten/entfernen</translation>
    </message>
    <message>
        <source>Remove Duplicates</source>
        <translation>Duplikate entfernen</translation>
    </message>
    <message>
        <source>Channels listed more than once (one service ID on one transponder): %1</source>
        <translation>Mehrfach gelistete Sender (gleiche Service-ID auf einem Transponder): %1</translation>
    </message>
    <message>
        <source>Names on one satellite with other service IDs: %1</source>
        <translation>Namen auf einem Satelliten mit anderer Service-ID: %1</translation>
    </message>
    <message>
        <source>Copies chosen for removal: %1</source>
        <translation>Zum Entfernen gewählte Kopien: %1</translation>
    </message>
    <message>
        <source>Check Channel List</source>
        <translation>Senderliste prüfen</translation>
    </message>
    <message>
        <source>Findings</source>
        <translation>Befunde</translation>
    </message>
    <message>
        <source>Finding</source>
        <translation>Befund</translation>
    </message>
    <message>
        <source>Where</source>
        <translation>Wo</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Zeigen</translation>
    </message>
    <message>
        <source>No findings.</source>
        <translation>Keine Befunde.</translation>
    </message>
    <message>
        <source>Nothing to mend.</source>
        <translation>Nichts zu beheben.</translation>
    </message>
    <message>
        <source>1 finding.</source>
        <translation>1 Befund.</translation>
    </message>
    <message>
        <source>%1 findings.</source>
        <translation>%1 Befunde.</translation>
    </message>
    <message>
        <source>service without a transponder</source>
        <translation>Dienst ohne Transponder</translation>
    </message>
    <message>
        <source>transponder of an unused satellite slot</source>
        <translation>Transponder eines unbenutzten Satellitenplatzes</translation>
    </message>
    <message>
        <source>satellite with more than 200 transponders</source>
        <translation>Satellit mit über 200 Transpondern</translation>
    </message>
    <message>
        <source>service ID repeated on a transponder</source>
        <translation>Service-ID auf einem Transponder wiederholt</translation>
    </message>
    <message>
        <source>favourite entry matching no service</source>
        <translation>Favoriteneintrag ohne passenden Dienst</translation>
    </message>
    <message>
        <source>favourite group past 200 entries</source>
        <translation>Favoritengruppe über 200 Einträge</translation>
    </message>
    <message>
        <source>name with bytes after its end</source>
        <translation>Name mit Bytes nach seinem Ende</translation>
    </message>
    <message>
        <source>radio service with a video PID</source>
        <translation>Radiodienst mit Video-PID</translation>
    </message>
    <message>
        <source>TV service without a video PID</source>
        <translation>TV-Dienst ohne Video-PID</translation>
    </message>
</context>
</TS>
