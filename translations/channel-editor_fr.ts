<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>ChannelEditor</name>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Chemin</translation>
    </message>
    <message>
        <source>Edit Satellites</source>
        <translation>Éditer satellites</translation>
    </message>
    <message>
        <source>Edit Transponders</source>
        <translation>Éditer transpondeurs</translation>
    </message>
    <message>
        <source>Edit Channels</source>
        <translation>Éditer chaînes</translation>
    </message>
    <message>
        <source>Edit Favourites</source>
        <translation>Éditer favoris</translation>
    </message>
    <message>
        <source>Open the user guide</source>
        <translation>Ouvrir le manuel</translation>
    </message>
    <message>
        <source>User guide</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>Too&amp;ls</source>
        <translation>&amp;Outils</translation>
    </message>
    <message>
        <source>Hel&amp;p</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Ouvrir...</translation>
    </message>
    <message>
        <source>Export Channel List...</source>
        <translation>Exporter les chaînes...</translation>
    </message>
    <message>
        <source>Print Channel List...</source>
        <translation>Imprimer les chaînes...</translation>
    </message>
    <message>
        <source>Apply Reference List...</source>
        <translation>Appliquer une référence...</translation>
    </message>
    <message>
        <source>Compare With File...</source>
        <translation>Comparer à un fichier...</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Find...</source>
        <translation>Rechercher...</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Monter</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Descendre</translation>
    </message>
    <message>
        <source>Move Page Up</source>
        <translation>Monter d&apos;une page</translation>
    </message>
    <message>
        <source>Move Page Down</source>
        <translation>Descendre d&apos;une page</translation>
    </message>
    <message>
        <source>Move To Top</source>
        <translation>Placer en tête</translation>
    </message>
    <message>
        <source>Move To Bottom</source>
        <translation>Placer en fin</translation>
    </message>
    <message>
        <source>Move To Row...</source>
        <translation>Placer à la ligne...</translation>
    </message>
    <message>
        <source>Sort Selection By Name</source>
        <translation>Trier la sélection par nom</translation>
    </message>
    <message>
        <source>Find Duplicates...</source>
        <translation>Trouver les doublons...</translation>
    </message>
    <message>
        <source>Check Channel List...</source>
        <translation>Vérifier la liste...</translation>
    </message>
    <message>
        <source>User Guide</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>Undone</source>
        <translation>Annulé</translation>
    </message>
    <message>
        <source>Redone</source>
        <translation>Rétabli</translation>
    </message>
    <message>
        <source>%1 channel moved to row %2</source>
        <translation>%1 chaîne déplacée à la ligne %2</translation>
    </message>
    <message>
        <source>%1 channels moved to row %2</source>
        <translation>%1 chaînes déplacées à la ligne %2</translation>
    </message>
    <message>
        <source>%1 channels sorted by name</source>
        <translation>%1 chaînes triées par nom</translation>
    </message>
    <message>
        <source>%1 duplicate removed</source>
        <translation>%1 doublon supprimé</translation>
    </message>
    <message>
        <source>%1 duplicates removed</source>
        <translation>%1 doublons supprimés</translation>
    </message>
    <message>
        <source>Move To Row</source>
        <translation>Déplacer</translation>
    </message>
    <message>
        <source>Move the selected rows to row (1 - %1):</source>
        <translation>Déplacer la sélection à la ligne (1 - %1) :</translation>
    </message>
    <message>
        <source>Reference list applied: %1 channels matched, %2 new.</source>
        <translation>Référence appliquée : %1 chaînes associées, %2 nouvelles.</translation>
    </message>
    <message>
        <source>Channel list exported: %1 channels.</source>
        <translation>Liste exportée : %1 chaînes.</translation>
    </message>
    <message>
        <source>The channel list has changes that are not saved yet.</source>
        <translation>La liste des chaînes contient des modifications non enregistrées.</translation>
    </message>
    <message>
        <source>Save them as a new channel file first?</source>
        <translation>Les enregistrer d&apos;abord dans un nouveau fichier ?</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Edits the channel list (.vcn) of the V.O.R.N Z5 Duo satellite receiver: satellites, transponders, channels and five favourite groups. The opened file is never overwritten; the new list is saved beside it as NEW_&lt;name&gt;.</source>
        <translation>Modifie la liste des chaînes (.vcn) du récepteur satellite V.O.R.N Z5 Duo : satellites, transpondeurs, chaînes et cinq groupes de favoris. Le fichier ouvert n&apos;est jamais écrasé ; la nouvelle liste est enregistrée à côté sous le nom NEW_&lt;name&gt;.</translation>
    </message>
    <message>
        <source>Free software under the GNU General Public License, version 3 or (at your option) any later version. It comes with ABSOLUTELY NO WARRANTY.</source>
        <translation>Logiciel libre sous la GNU General Public License, version 3 ou (à votre choix) toute version ultérieure. Il est fourni SANS AUCUNE GARANTIE.</translation>
    </message>
    <message>
        <source>VORN Channel Files (*.vcn)</source>
        <translation>Fichiers de chaînes VORN (*.vcn)</translation>
    </message>
    <message>
        <source>TP Signature : OK</source>
        <translation>Signature TP : OK</translation>
    </message>
    <message>
        <source>Wrong TP Signature</source>
        <translation>Signature TP incorrecte</translation>
    </message>
    <message>
        <source>TP DataBase : OK</source>
        <translation>Base TP : OK</translation>
    </message>
    <message>
        <source>Wrong TP DataBase Version</source>
        <translation>Version base TP incorrecte</translation>
    </message>
    <message>
        <source>Wrong TP DataBase Count</source>
        <translation>Nombre base TP incorrect</translation>
    </message>
    <message>
        <source>TP DataBase CRC : OK</source>
        <translation>CRC base TP : OK</translation>
    </message>
    <message>
        <source>Wrong TP DataBase CRC</source>
        <translation>CRC base TP incorrect</translation>
    </message>
    <message>
        <source>Service Signature : OK</source>
        <translation>Signature services : OK</translation>
    </message>
    <message>
        <source>Wrong Service Signature</source>
        <translation>Signature services incorrecte</translation>
    </message>
    <message>
        <source>Service DataBase : OK</source>
        <translation>Base services : OK</translation>
    </message>
    <message>
        <source>Wrong Service DataBase Version</source>
        <translation>Version base services incorrecte</translation>
    </message>
    <message>
        <source>Wrong Service DataBase Count</source>
        <translation>Nombre base services incorrect</translation>
    </message>
    <message>
        <source>Service DataBase CRC : OK</source>
        <translation>CRC base services : OK</translation>
    </message>
    <message>
        <source>Wrong Service DataBase CRC</source>
        <translation>CRC base services incorrect</translation>
    </message>
    <message>
        <source>Config Signature : OK</source>
        <translation>Signature config : OK</translation>
    </message>
    <message>
        <source>Wrong Config Signature</source>
        <translation>Signature config incorrecte</translation>
    </message>
    <message>
        <source>Config CRC : OK</source>
        <translation>CRC config : OK</translation>
    </message>
    <message>
        <source>Wrong Config CRC</source>
        <translation>CRC config incorrect</translation>
    </message>
    <message>
        <source>The file is in use by another program.</source>
        <translation>Le fichier est utilisé par un autre programme.</translation>
    </message>
    <message>
        <source>Error[0] : Wrong File Format.</source>
        <translation>Error[0] : Mauvais format de fichier.</translation>
    </message>
    <message>
        <source>Error[1] : Couldn&apos;t open VORN channel file.
</source>
        <translation>Error[1] : Impossible d&apos;ouvrir le fichier VORN.
</translation>
    </message>
    <message>
        <source>Error[2] : Wrong file format, Not a VORN File!</source>
        <translation>Error[2] : Format incorrect, ce n&apos;est pas un fichier VORN !</translation>
    </message>
    <message>
        <source>Error[3] : Wrong file format, Not a channel File!</source>
        <translation>Error[3] : Format incorrect, pas un fichier de chaînes !</translation>
    </message>
    <message>
        <source>Error[4] : Wrong CRC, The file is corrupted!</source>
        <translation>Error[4] : CRC incorrect, le fichier est corrompu !</translation>
    </message>
    <message>
        <source>Error[5] : Wrong Config file, The file is corrupted!</source>
        <translation>Error[5] : Config incorrecte, le fichier est corrompu !</translation>
    </message>
    <message>
        <source>Error[6] : Wrong transponder list, The file is corrupted!</source>
        <translation>Error[6] : Liste des transpondeurs incorrecte, fichier corrompu !</translation>
    </message>
    <message>
        <source>Error[7] : Wrong service List, The file is corrupted!</source>
        <translation>Error[7] : Liste des services incorrecte, fichier corrompu !</translation>
    </message>
    <message>
        <source>Problem writing to file.</source>
        <translation>Erreur d&apos;écriture du fichier.</translation>
    </message>
    <message>
        <source>File Error</source>
        <translation>Erreur fichier</translation>
    </message>
    <message>
        <source>CRC Error</source>
        <translation>Erreur CRC</translation>
    </message>
    <message>
        <source>Config Error</source>
        <translation>Erreur config</translation>
    </message>
    <message>
        <source>Tp Error</source>
        <translation>Erreur TP</translation>
    </message>
    <message>
        <source>List Error</source>
        <translation>Erreur liste</translation>
    </message>
    <message>
        <source>Error creating new file.</source>
        <translation>Échec de création du fichier.</translation>
    </message>
    <message>
        <source>Level[8] : Couldn&apos;t create New VCN File.</source>
        <translation>Level[8] : Impossible de créer le fichier VCN.</translation>
    </message>
    <message>
        <source>Level[9] : Couldn&apos;t create New VCN File.</source>
        <translation>Level[9] : Impossible de créer le fichier VCN.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Saving....</source>
        <translation>Sauvegarde....</translation>
    </message>
    <message>
        <source>The New VORN Channel File Successfully Created.</source>
        <translation>Nouveau fichier de chaînes VORN créé avec succès.</translation>
    </message>
    <message>
        <source> Created</source>
        <translation> créé</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Succès</translation>
    </message>
    <message>
        <source>Move Error</source>
        <translation>Erreur de déplacement</translation>
    </message>
    <message>
        <source>You must move Selection.</source>
        <translation>Déplacez la sélection.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value.</source>
        <translation>&apos;%1&apos; n&apos;est pas un entier valide.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value.</source>
        <translation>&apos;%1&apos; n&apos;est pas un nombre décimal valide.</translation>
    </message>
    <message>
        <source>%1 %2 is out of range: enter a number from %3 to %4.</source>
        <translation>%1 %2 hors limites : entrez un nombre de %3 à %4.</translation>
    </message>
    <message>
        <source>The orbital position must lie between 0,0 and 180,0 degrees.</source>
        <translation>La position orbitale doit être entre 0,0 et 180,0 degrés.</translation>
    </message>
    <message>
        <source>Export Channel List</source>
        <translation>Exporter les chaînes</translation>
    </message>
    <message>
        <source>Channel lists (*.csv *.html)</source>
        <translation>Listes de chaînes (*.csv *.html)</translation>
    </message>
    <message>
        <source>Give the file a name that ends in .csv (for a spreadsheet) or .html (for a web page).</source>
        <translation>Le nom du fichier doit finir par .csv (tableur) ou .html (page web).</translation>
    </message>
    <message>
        <source> could not be written: %1.</source>
        <translation> n&apos;a pas pu être écrit : %1.</translation>
    </message>
    <message>
        <source>Print Channel List</source>
        <translation>Imprimer les chaînes</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Sat Name</source>
        <translation>Nom sat</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Satellites</source>
        <translation>Satellites</translation>
    </message>
    <message>
        <source>Satellite Settings</source>
        <translation>Réglages satellite</translation>
    </message>
    <message>
        <source>Satellite Name</source>
        <translation>Nom du satellite</translation>
    </message>
    <message>
        <source>Orbital Position</source>
        <translation>Position orbitale</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientation</translation>
    </message>
    <message>
        <source>West</source>
        <translation>Ouest</translation>
    </message>
    <message>
        <source>East</source>
        <translation>Est</translation>
    </message>
    <message>
        <source>LNB Type</source>
        <translation>Type LNB</translation>
    </message>
    <message>
        <source>Universal</source>
        <translation>Universel</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Utilisateur</translation>
    </message>
    <message>
        <source>Low Frequency</source>
        <translation>Fréquence basse</translation>
    </message>
    <message>
        <source>High frequency</source>
        <translation>Fréquence haute</translation>
    </message>
    <message>
        <source>DiSEqC Type</source>
        <translation>Type DiSEqC</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>ToneBurst</source>
        <translation>ToneBurst</translation>
    </message>
    <message>
        <source>Switch 1.0</source>
        <translation>Commut. 1.0</translation>
    </message>
    <message>
        <source>Switch 1.1</source>
        <translation>Commut. 1.1</translation>
    </message>
    <message>
        <source>Motor</source>
        <translation>Moteur</translation>
    </message>
    <message>
        <source>Goto X</source>
        <translation>Goto X</translation>
    </message>
    <message>
        <source>DiSEqC Port</source>
        <translation>Port DiSEqC</translation>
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
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Add satellite</source>
        <translation>Ajouter satellite</translation>
    </message>
    <message>
        <source>Transponders</source>
        <translation>Transpondeurs</translation>
    </message>
    <message>
        <source>Choose Satellite</source>
        <translation>Choisir le satellite</translation>
    </message>
    <message>
        <source>Transponder Edit</source>
        <translation>Édition transpondeur</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Fréquence</translation>
    </message>
    <message>
        <source>Symbol Rate</source>
        <translation>Débit symbole</translation>
    </message>
    <message>
        <source>Polarity</source>
        <translation>Polarisation</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontale</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Verticale</translation>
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
        <translation>Informations</translation>
    </message>
    <message>
        <source>Add Transponder</source>
        <translation>Ajouter transpondeur</translation>
    </message>
    <message>
        <source>Delete Selected</source>
        <translation>Supprimer sélection</translation>
    </message>
    <message>
        <source>Number Of Transponders In The current Satellite : %1/%2</source>
        <translation>Nombre de transpondeurs du satellite actuel : %1/%2</translation>
    </message>
    <message>
        <source>Number Of Transponders In The current Satellite : .../...</source>
        <translation>Nombre de transpondeurs du satellite actuel : .../...</translation>
    </message>
    <message>
        <source>Number Of Transponders In The Whole Data Base   : %1/%2</source>
        <translation>Nombre de transpondeurs de toute la base    : %1/%2</translation>
    </message>
    <message>
        <source>Number Of Transponders In The Whole Data Base   : ..../....</source>
        <translation>Nombre de transpondeurs de toute la base    : ..../....</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Chaînes</translation>
    </message>
    <message>
        <source>Tv or Radio</source>
        <translation>TV ou Radio</translation>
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
        <translation>Satellite</translation>
    </message>
    <message>
        <source>All Satellites</source>
        <translation>Tous satellites</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>Trier par</translation>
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
        <translation>Crypté</translation>
    </message>
    <message>
        <source>caID</source>
        <translation>caID</translation>
    </message>
    <message>
        <source>Provider</source>
        <translation>Fournisseur</translation>
    </message>
    <message>
        <source>Language </source>
        <translation>Langue </translation>
    </message>
    <message>
        <source>Additional List</source>
        <translation>Liste annexe</translation>
    </message>
    <message>
        <source>All ...</source>
        <translation>Tous ...</translation>
    </message>
    <message>
        <source>All Systems</source>
        <translation>Tous systèmes</translation>
    </message>
    <message>
        <source>All Providers</source>
        <translation>Tous fournisseurs</translation>
    </message>
    <message>
        <source>All Languages</source>
        <translation>Toutes langues</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Autres</translation>
    </message>
    <message>
        <source>Num.</source>
        <translation>N°</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Verr.</translation>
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
        <translation>Verrouillé</translation>
    </message>
    <message>
        <source>In Fav %1</source>
        <translation>Dans Fav %1</translation>
    </message>
    <message>
        <source>Channel Edit</source>
        <translation>Édition chaîne</translation>
    </message>
    <message>
        <source>Channel Name : </source>
        <translation>Nom de chaîne : </translation>
    </message>
    <message>
        <source>Provider Name : </source>
        <translation>Fournisseur : </translation>
    </message>
    <message>
        <source>Service ID : </source>
        <translation>ID service : </translation>
    </message>
    <message>
        <source>Video Pid : </source>
        <translation>PID vidéo : </translation>
    </message>
    <message>
        <source>Audio Pid : </source>
        <translation>PID audio : </translation>
    </message>
    <message>
        <source>PCR Pid : </source>
        <translation>PID PCR : </translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>CA Flag</source>
        <translation>Flag CA</translation>
    </message>
    <message>
        <source>Free To Air</source>
        <translation>En clair</translation>
    </message>
    <message>
        <source>Scrambled</source>
        <translation>Crypté</translation>
    </message>
    <message>
        <source>Lock/Unlock Selected</source>
        <translation>(Dé)verrouiller sélection</translation>
    </message>
    <message>
        <source>Add to/Remove from Fav1</source>
        <translation>Ajouter à/Retirer de Fav1</translation>
    </message>
    <message>
        <source>Add to/Remove from Fav2</source>
        <translation>Ajouter à/Retirer de Fav2</translation>
    </message>
    <message>
        <source>Add to/Remove from Fav3</source>
        <translation>Ajouter à/Retirer de Fav3</translation>
    </message>
    <message>
        <source>Add to/Remove from Fav4</source>
        <translation>Ajouter à/Retirer de Fav4</translation>
    </message>
    <message>
        <source>Add to/Remove from Fav5</source>
        <translation>Ajouter à/Retirer de Fav5</translation>
    </message>
    <message>
        <source>Service ID</source>
        <translation>ID service</translation>
    </message>
    <message>
        <source>Find a channel</source>
        <translation>Chercher une chaîne</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Chercher</translation>
    </message>
    <message>
        <source>Select A Satellite &amp; A Transponder</source>
        <translation>Choisir un satellite &amp; un transpondeur</translation>
    </message>
    <message>
        <source>Choose A Satellite</source>
        <translation>Choisir un satellite</translation>
    </message>
    <message>
        <source>Choose A Transponder</source>
        <translation>Choisir un transpondeur</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmer</translation>
    </message>
    <message>
        <source>No Transponders</source>
        <translation>Aucun transpondeur</translation>
    </message>
    <message>
        <source>Favourite members</source>
        <translation>Chaînes favorites</translation>
    </message>
    <message>
        <source>Favourite Groups</source>
        <translation>Groupes favoris</translation>
    </message>
    <message>
        <source>Choose Group</source>
        <translation>Choisir groupe</translation>
    </message>
    <message>
        <source>Group Names</source>
        <translation>Noms des groupes</translation>
    </message>
    <message>
        <source>Fav %1 name</source>
        <translation>Nom Fav %1</translation>
    </message>
    <message>
        <source>Fav%1 List Contains: %2 / %3</source>
        <translation>La liste Fav%1 contient : %2 / %3</translation>
    </message>
    <message>
        <source>Apply Reference List</source>
        <translation>Appliquer une référence</translation>
    </message>
    <message>
        <source>Matched by service ID: %1</source>
        <translation>Associées par ID service : %1</translation>
    </message>
    <message>
        <source>Matched by name: %1</source>
        <translation>Associées par nom : %1</translation>
    </message>
    <message>
        <source>Unmatched in the reference: %1</source>
        <translation>Non associées dans la référence : %1</translation>
    </message>
    <message>
        <source>Unmatched in the target: %1</source>
        <translation>Non associées dans la cible : %1</translation>
    </message>
    <message>
        <source>Favourite group members kept: %1</source>
        <translation>Entrées favoris conservées : %1</translation>
    </message>
    <message>
        <source>Favourite group members dropped: %1</source>
        <translation>Entrées favoris retirées : %1</translation>
    </message>
    <message>
        <source>The open list after the carry-over:</source>
        <translation>La liste ouverte après le transfert :</translation>
    </message>
    <message>
        <source>Channels of the reference not in this list:</source>
        <translation>Chaînes de la référence absentes ici :</translation>
    </message>
    <message>
        <source>The channels after the carry-over</source>
        <translation>Les chaînes après le transfert</translation>
    </message>
    <message>
        <source>The reference&apos;s channels not in this list</source>
        <translation>Chaînes de la référence absentes ici</translation>
    </message>
    <message>
        <source>Carry:</source>
        <translation>Transférer :</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Ordre</translation>
    </message>
    <message>
        <source>Locks</source>
        <translation>Verrous</translation>
    </message>
    <message>
        <source>Favourites</source>
        <translation>Favoris</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Satellite</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>Transpondeur</translation>
    </message>
    <message>
        <source>Found</source>
        <translation>Trouvée</translation>
    </message>
    <message>
        <source>Not In This List</source>
        <translation>Absente de la liste</translation>
    </message>
    <message>
        <source>new in this list</source>
        <translation>nouvelle dans la liste</translation>
    </message>
    <message>
        <source>by service ID</source>
        <translation>par ID service</translation>
    </message>
    <message>
        <source>by name</source>
        <translation>par nom</translation>
    </message>
    <message>
        <source>Compare With File</source>
        <translation>Comparer à un fichier</translation>
    </message>
    <message>
        <source>Changes</source>
        <translation>Modifications</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Modification</translation>
    </message>
    <message>
        <source>What</source>
        <translation>Quoi</translation>
    </message>
    <message>
        <source>No differences.</source>
        <translation>Aucune différence.</translation>
    </message>
    <message>
        <source>Show Channel</source>
        <translation>Voir la chaîne</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>satellites: %1 added, %2 removed, %3 changed; transponders: %4 added, %5 removed; services: %6 added, %7 removed, %8 renamed, %9 moved, %10 PIDs changed, %11 CA flag changed, %12 lock changed, %13 favourites changed</source>
        <translation>satellites : %1 ajoutés, %2 supprimés, %3 modifiés ; transpondeurs : %4 ajoutés, %5 supprimés ; services : %6 ajoutés, %7 supprimés, %8 renommés, %9 déplacés, %10 PID modifiés, %11 flag CA modifié, %12 verrou modifié, %13 favoris modifiés</translation>
    </message>
    <message>
        <source>satellite added</source>
        <translation>satellite ajouté</translation>
    </message>
    <message>
        <source>satellite removed</source>
        <translation>satellite supprimé</translation>
    </message>
    <message>
        <source>satellite changed</source>
        <translation>satellite modifié</translation>
    </message>
    <message>
        <source>transponder added</source>
        <translation>transpondeur ajouté</translation>
    </message>
    <message>
        <source>transponder removed</source>
        <translation>transpondeur supprimé</translation>
    </message>
    <message>
        <source>channel added</source>
        <translation>chaîne ajoutée</translation>
    </message>
    <message>
        <source>channel removed</source>
        <translation>chaîne supprimée</translation>
    </message>
    <message>
        <source>channel renamed</source>
        <translation>chaîne renommée</translation>
    </message>
    <message>
        <source>channel moved</source>
        <translation>chaîne déplacée</translation>
    </message>
    <message>
        <source>channel PIDs</source>
        <translation>PID chaîne</translation>
    </message>
    <message>
        <source>channel CA flag</source>
        <translation>flag CA chaîne</translation>
    </message>
    <message>
        <source>channel lock</source>
        <translation>verrou chaîne</translation>
    </message>
    <message>
        <source>channel favourites</source>
        <translation>favoris chaîne</translation>
    </message>
    <message>
        <source>Find Duplicates</source>
        <translation>Trouver les doublons</translation>
    </message>
    <message>
        <source>Copies</source>
        <translation>Copies</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Groupe</translation>
    </message>
    <message>
        <source>Same</source>
        <translation>Identique</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>service ID</source>
        <translation>ID service</translation>
    </message>
    <message>
        <source>name</source>
        <translation>nom</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Garder</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>oui</translation>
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
        <translation>Aucun doublon trouvé.</translation>
    </message>
    <message>
        <source>Keep/Remove Selected</source>
        <translation>Garder/Supprimer sélection</translation>
    </message>
    <message>
        <source>Remove Duplicates</source>
        <translation>Supprimer doublons</translation>
    </message>
    <message>
        <source>Channels listed more than once (one service ID on one transponder): %1</source>
        <translation>Chaînes listées plusieurs fois (un ID service sur un transpondeur) : %1</translation>
    </message>
    <message>
        <source>Names on one satellite with other service IDs: %1</source>
        <translation>Noms sur un satellite avec d&apos;autres ID service : %1</translation>
    </message>
    <message>
        <source>Copies chosen for removal: %1</source>
        <translation>Copies choisies pour suppression : %1</translation>
    </message>
    <message>
        <source>Check Channel List</source>
        <translation>Vérifier la liste</translation>
    </message>
    <message>
        <source>Findings</source>
        <translation>Constats</translation>
    </message>
    <message>
        <source>Finding</source>
        <translation>Constat</translation>
    </message>
    <message>
        <source>Where</source>
        <translation>Où</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Voir</translation>
    </message>
    <message>
        <source>No findings.</source>
        <translation>Aucun constat.</translation>
    </message>
    <message>
        <source>Nothing to mend.</source>
        <translation>Rien à réparer.</translation>
    </message>
    <message>
        <source>1 finding.</source>
        <translation>1 constat.</translation>
    </message>
    <message>
        <source>%1 findings.</source>
        <translation>%1 constats.</translation>
    </message>
    <message>
        <source>service without a transponder</source>
        <translation>service sans transpondeur</translation>
    </message>
    <message>
        <source>transponder of an unused satellite slot</source>
        <translation>transpondeur d&apos;un emplacement satellite inutilisé</translation>
    </message>
    <message>
        <source>satellite with more than 200 transponders</source>
        <translation>satellite avec plus de 200 transpondeurs</translation>
    </message>
    <message>
        <source>service ID repeated on a transponder</source>
        <translation>ID service répété sur un transpondeur</translation>
    </message>
    <message>
        <source>favourite entry matching no service</source>
        <translation>favori ne correspondant à aucun service</translation>
    </message>
    <message>
        <source>favourite group past 200 entries</source>
        <translation>groupe favori au-delà de 200 entrées</translation>
    </message>
    <message>
        <source>name with bytes after its end</source>
        <translation>nom avec des octets après sa fin</translation>
    </message>
    <message>
        <source>radio service with a video PID</source>
        <translation>service radio avec un PID vidéo</translation>
    </message>
    <message>
        <source>TV service without a video PID</source>
        <translation>service TV sans PID vidéo</translation>
    </message>
</context>
</TS>
