<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR" sourcelanguage="en">
<context>
    <name>ChannelEditor</name>
    <message>
        <source>Open</source>
        <translation>Aç</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Yardım</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Yol</translation>
    </message>
    <message>
        <source>Edit Satellites</source>
        <translation>Uydu Düzenle</translation>
    </message>
    <message>
        <source>Edit Transponders</source>
        <translation>Transponder Düzenle</translation>
    </message>
    <message>
        <source>Edit Channels</source>
        <translation>Kanal Düzenle</translation>
    </message>
    <message>
        <source>Edit Favourites</source>
        <translation>Favori Düzenle</translation>
    </message>
    <message>
        <source>Open the user guide</source>
        <translation>Kılavuzu aç</translation>
    </message>
    <message>
        <source>User guide</source>
        <translation>Kılavuz</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Dosya</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Dü&amp;zen</translation>
    </message>
    <message>
        <source>Too&amp;ls</source>
        <translation>&amp;Araçlar</translation>
    </message>
    <message>
        <source>Hel&amp;p</source>
        <translation>&amp;Yardım</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Aç...</translation>
    </message>
    <message>
        <source>Export Channel List...</source>
        <translation>Kanal Listesini Dışa Aktar...</translation>
    </message>
    <message>
        <source>Print Channel List...</source>
        <translation>Kanal Listesini Yazdır...</translation>
    </message>
    <message>
        <source>Apply Reference List...</source>
        <translation>Referans Listesini Uygula...</translation>
    </message>
    <message>
        <source>Compare With File...</source>
        <translation>Dosyayla Karşılaştır...</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Çıkış</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Geri Al</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Yinele</translation>
    </message>
    <message>
        <source>Find...</source>
        <translation>Bul...</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Yukarı Taşı</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Aşağı Taşı</translation>
    </message>
    <message>
        <source>Move Page Up</source>
        <translation>Sayfa Yukarı</translation>
    </message>
    <message>
        <source>Move Page Down</source>
        <translation>Sayfa Aşağı</translation>
    </message>
    <message>
        <source>Move To Top</source>
        <translation>En Üste Taşı</translation>
    </message>
    <message>
        <source>Move To Bottom</source>
        <translation>En Alta Taşı</translation>
    </message>
    <message>
        <source>Move To Row...</source>
        <translation>Satıra Taşı...</translation>
    </message>
    <message>
        <source>Sort Selection By Name</source>
        <translation>Seçimi Ada Göre Sırala</translation>
    </message>
    <message>
        <source>Find Duplicates...</source>
        <translation>Yinelenenleri Bul...</translation>
    </message>
    <message>
        <source>Check Channel List...</source>
        <translation>Kanal Listesini Denetle...</translation>
    </message>
    <message>
        <source>User Guide</source>
        <translation>Kılavuz</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Hakkında</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Hazır</translation>
    </message>
    <message>
        <source>Undone</source>
        <translation>Geri alındı</translation>
    </message>
    <message>
        <source>Redone</source>
        <translation>Yinelendi</translation>
    </message>
    <message>
        <source>%1 channel moved to row %2</source>
        <translation>%1 kanal %2. satıra taşındı</translation>
    </message>
    <message>
        <source>%1 channels moved to row %2</source>
        <translation>%1 kanal %2. satıra taşındı</translation>
    </message>
    <message>
        <source>%1 channels sorted by name</source>
        <translation>%1 kanal ada göre sıralandı</translation>
    </message>
    <message>
        <source>%1 duplicate removed</source>
        <translation>%1 kopya kaldırıldı</translation>
    </message>
    <message>
        <source>%1 duplicates removed</source>
        <translation>%1 kopya kaldırıldı</translation>
    </message>
    <message>
        <source>Move To Row</source>
        <translation>Satıra Taşı</translation>
    </message>
    <message>
        <source>Move the selected rows to row (1 - %1):</source>
        <translation>Seçili satırları şu satıra taşı (1 - %1):</translation>
    </message>
    <message>
        <source>Reference list applied: %1 channels matched, %2 new.</source>
        <translation>Referans listesi uygulandı: %1 kanal eşleşti, %2 yeni.</translation>
    </message>
    <message>
        <source>Channel list exported: %1 channels.</source>
        <translation>Kanal listesi dışa aktarıldı: %1 kanal.</translation>
    </message>
    <message>
        <source>The channel list has changes that are not saved yet.</source>
        <translation>Kanal listesinde kaydedilmemiş değişiklikler var.</translation>
    </message>
    <message>
        <source>Save them as a new channel file first?</source>
        <translation>Önce yeni bir kanal dosyası olarak kaydedilsin mi?</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Sürüm %1</translation>
    </message>
    <message>
        <source>Edits the channel list (.vcn) of the V.O.R.N Z5 Duo satellite receiver: satellites, transponders, channels and five favourite groups. The opened file is never overwritten; the new list is saved beside it as NEW_&lt;name&gt;.</source>
        <translation>V.O.R.N Z5 Duo uydu alıcısının kanal listesini (.vcn) düzenler: uydular, transponderler, kanallar ve beş favori grubu. Açılan dosyanın üzerine asla yazılmaz; yeni liste yanına NEW_&lt;name&gt; olarak kaydedilir.</translation>
    </message>
    <message>
        <source>Free software under the GNU General Public License, version 3 or (at your option) any later version. It comes with ABSOLUTELY NO WARRANTY.</source>
        <translation>GNU General Public License sürüm 3 veya (tercihinize göre) daha sonraki herhangi bir sürümü kapsamında özgür yazılımdır. HİÇBİR GARANTİ olmadan sunulur.</translation>
    </message>
    <message>
        <source>VORN Channel Files (*.vcn)</source>
        <translation>VORN Kanal Dosyaları (*.vcn)</translation>
    </message>
    <message>
        <source>TP Signature : OK</source>
        <translation>TP İmzası : OK</translation>
    </message>
    <message>
        <source>Wrong TP Signature</source>
        <translation>Hatalı TP İmzası</translation>
    </message>
    <message>
        <source>TP DataBase : OK</source>
        <translation>TP Veritabanı : OK</translation>
    </message>
    <message>
        <source>Wrong TP DataBase Version</source>
        <translation>Hatalı TP Veritabanı Sürümü</translation>
    </message>
    <message>
        <source>Wrong TP DataBase Count</source>
        <translation>Hatalı TP Veritabanı Sayısı</translation>
    </message>
    <message>
        <source>TP DataBase CRC : OK</source>
        <translation>TP Veritabanı CRC : OK</translation>
    </message>
    <message>
        <source>Wrong TP DataBase CRC</source>
        <translation>Hatalı TP Veritabanı CRC</translation>
    </message>
    <message>
        <source>Service Signature : OK</source>
        <translation>Servis İmzası : OK</translation>
    </message>
    <message>
        <source>Wrong Service Signature</source>
        <translation>Hatalı Servis İmzası</translation>
    </message>
    <message>
        <source>Service DataBase : OK</source>
        <translation>Servis Veritabanı : OK</translation>
    </message>
    <message>
        <source>Wrong Service DataBase Version</source>
        <translation>Hatalı Servis Veritabanı Sürümü</translation>
    </message>
    <message>
        <source>Wrong Service DataBase Count</source>
        <translation>Hatalı Servis Veritabanı Sayısı</translation>
    </message>
    <message>
        <source>Service DataBase CRC : OK</source>
        <translation>Servis Veritabanı CRC : OK</translation>
    </message>
    <message>
        <source>Wrong Service DataBase CRC</source>
        <translation>Hatalı Servis Veritabanı CRC</translation>
    </message>
    <message>
        <source>Config Signature : OK</source>
        <translation>Yapılandırma İmzası : OK</translation>
    </message>
    <message>
        <source>Wrong Config Signature</source>
        <translation>Hatalı Yapılandırma İmzası</translation>
    </message>
    <message>
        <source>Config CRC : OK</source>
        <translation>Yapılandırma CRC : OK</translation>
    </message>
    <message>
        <source>Wrong Config CRC</source>
        <translation>Hatalı Yapılandırma CRC</translation>
    </message>
    <message>
        <source>The file is in use by another program.</source>
        <translation>Dosya başka bir program tarafından kullanılıyor.</translation>
    </message>
    <message>
        <source>Error[0] : Wrong File Format.</source>
        <translation>Error[0] : Hatalı dosya biçimi.</translation>
    </message>
    <message>
        <source>Error[1] : Couldn&apos;t open VORN channel file.
</source>
        <translation>Error[1] : VORN kanal dosyası açılamadı.
</translation>
    </message>
    <message>
        <source>Error[2] : Wrong file format, Not a VORN File!</source>
        <translation>Error[2] : Hatalı dosya biçimi, VORN dosyası değil!</translation>
    </message>
    <message>
        <source>Error[3] : Wrong file format, Not a channel File!</source>
        <translation>Error[3] : Hatalı dosya biçimi, kanal dosyası değil!</translation>
    </message>
    <message>
        <source>Error[4] : Wrong CRC, The file is corrupted!</source>
        <translation>Error[4] : Hatalı CRC, dosya bozuk!</translation>
    </message>
    <message>
        <source>Error[5] : Wrong Config file, The file is corrupted!</source>
        <translation>Error[5] : Hatalı yapılandırma dosyası, dosya bozuk!</translation>
    </message>
    <message>
        <source>Error[6] : Wrong transponder list, The file is corrupted!</source>
        <translation>Error[6] : Hatalı transponder listesi, dosya bozuk!</translation>
    </message>
    <message>
        <source>Error[7] : Wrong service List, The file is corrupted!</source>
        <translation>Error[7] : Hatalı servis listesi, dosya bozuk!</translation>
    </message>
    <message>
        <source>Problem writing to file.</source>
        <translation>Dosyaya yazma sorunu.</translation>
    </message>
    <message>
        <source>File Error</source>
        <translation>Dosya Hatası</translation>
    </message>
    <message>
        <source>CRC Error</source>
        <translation>CRC Hatası</translation>
    </message>
    <message>
        <source>Config Error</source>
        <translation>Yapılandırma Hatası</translation>
    </message>
    <message>
        <source>Tp Error</source>
        <translation>TP Hatası</translation>
    </message>
    <message>
        <source>List Error</source>
        <translation>Liste Hatası</translation>
    </message>
    <message>
        <source>Error creating new file.</source>
        <translation>Yeni dosya oluşturulurken hata.</translation>
    </message>
    <message>
        <source>Level[8] : Couldn&apos;t create New VCN File.</source>
        <translation>Level[8] : Yeni VCN dosyası oluşturulamadı.</translation>
    </message>
    <message>
        <source>Level[9] : Couldn&apos;t create New VCN File.</source>
        <translation>Level[9] : Yeni VCN dosyası oluşturulamadı.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>Saving....</source>
        <translation>Kaydediliyor....</translation>
    </message>
    <message>
        <source>The New VORN Channel File Successfully Created.</source>
        <translation>Yeni VORN kanal dosyası başarıyla oluşturuldu.</translation>
    </message>
    <message>
        <source> Created</source>
        <translation> oluşturuldu</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Başarılı</translation>
    </message>
    <message>
        <source>Move Error</source>
        <translation>Taşıma Hatası</translation>
    </message>
    <message>
        <source>You must move Selection.</source>
        <translation>Seçimi taşımalısınız.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value.</source>
        <translation>&apos;%1&apos; geçerli bir tamsayı değil.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value.</source>
        <translation>&apos;%1&apos; geçerli bir ondalık sayı değil.</translation>
    </message>
    <message>
        <source>%1 %2 is out of range: enter a number from %3 to %4.</source>
        <translation>%1 %2 aralık dışında: %3 ile %4 arasında bir sayı girin.</translation>
    </message>
    <message>
        <source>The orbital position must lie between 0,0 and 180,0 degrees.</source>
        <translation>Yörünge konumu 0,0 ile 180,0 derece arasında olmalıdır.</translation>
    </message>
    <message>
        <source>Export Channel List</source>
        <translation>Kanal Listesini Dışa Aktar</translation>
    </message>
    <message>
        <source>Channel lists (*.csv *.html)</source>
        <translation>Kanal listeleri (*.csv *.html)</translation>
    </message>
    <message>
        <source>Give the file a name that ends in .csv (for a spreadsheet) or .html (for a web page).</source>
        <translation>Dosya adı .csv (elektronik tablo için) veya .html (web sayfası için) ile bitmelidir.</translation>
    </message>
    <message>
        <source> could not be written: %1.</source>
        <translation> yazılamadı: %1.</translation>
    </message>
    <message>
        <source>Print Channel List</source>
        <translation>Kanal Listesini Yazdır</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Sat Name</source>
        <translation>Uydu Adı</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Konum</translation>
    </message>
    <message>
        <source>Satellites</source>
        <translation>Uydular</translation>
    </message>
    <message>
        <source>Satellite Settings</source>
        <translation>Uydu Ayarları</translation>
    </message>
    <message>
        <source>Satellite Name</source>
        <translation>Uydu Adı</translation>
    </message>
    <message>
        <source>Orbital Position</source>
        <translation>Yörünge Konumu</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Yön</translation>
    </message>
    <message>
        <source>West</source>
        <translation>Batı</translation>
    </message>
    <message>
        <source>East</source>
        <translation>Doğu</translation>
    </message>
    <message>
        <source>LNB Type</source>
        <translation>LNB Tipi</translation>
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
        <translation>Kullanıcı</translation>
    </message>
    <message>
        <source>Low Frequency</source>
        <translation>Düşük Frekans</translation>
    </message>
    <message>
        <source>High frequency</source>
        <translation>Yüksek Frekans</translation>
    </message>
    <message>
        <source>DiSEqC Type</source>
        <translation>DiSEqC Tipi</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Yok</translation>
    </message>
    <message>
        <source>ToneBurst</source>
        <translation>ToneBurst</translation>
    </message>
    <message>
        <source>Switch 1.0</source>
        <translation>Switch 1.0</translation>
    </message>
    <message>
        <source>Switch 1.1</source>
        <translation>Switch 1.1</translation>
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
        <translation>DiSEqC Portu</translation>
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
        <translation>Uygula</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Add satellite</source>
        <translation>Uydu ekle</translation>
    </message>
    <message>
        <source>Transponders</source>
        <translation>Transponderler</translation>
    </message>
    <message>
        <source>Choose Satellite</source>
        <translation>Uydu Seç</translation>
    </message>
    <message>
        <source>Transponder Edit</source>
        <translation>Transponder Düzenle</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frekans</translation>
    </message>
    <message>
        <source>Symbol Rate</source>
        <translation>Sembol Oranı</translation>
    </message>
    <message>
        <source>Polarity</source>
        <translation>Polarite</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Yatay</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Dikey</translation>
    </message>
    <message>
        <source>F.E.C</source>
        <translation>F.E.C</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Oto</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Bilgi</translation>
    </message>
    <message>
        <source>Add Transponder</source>
        <translation>Transponder Ekle</translation>
    </message>
    <message>
        <source>Delete Selected</source>
        <translation>Seçileni Sil</translation>
    </message>
    <message>
        <source>Number Of Transponders In The current Satellite : %1/%2</source>
        <translation>Geçerli Uydudaki Transponder Sayısı : %1/%2</translation>
    </message>
    <message>
        <source>Number Of Transponders In The current Satellite : .../...</source>
        <translation>Geçerli Uydudaki Transponder Sayısı : .../...</translation>
    </message>
    <message>
        <source>Number Of Transponders In The Whole Data Base   : %1/%2</source>
        <translation>Tüm Veritabanındaki Transponder Sayısı   : %1/%2</translation>
    </message>
    <message>
        <source>Number Of Transponders In The Whole Data Base   : ..../....</source>
        <translation>Tüm Veritabanındaki Transponder Sayısı   : ..../....</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Kanallar</translation>
    </message>
    <message>
        <source>Tv or Radio</source>
        <translation>TV veya Radyo</translation>
    </message>
    <message>
        <source>Tv</source>
        <translation>TV</translation>
    </message>
    <message>
        <source>Radio</source>
        <translation>Radyo</translation>
    </message>
    <message>
        <source>Sat Sort</source>
        <translation>Uydu</translation>
    </message>
    <message>
        <source>All Satellites</source>
        <translation>Tüm Uydular</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>Sırala</translation>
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
        <translation>Şifreli</translation>
    </message>
    <message>
        <source>caID</source>
        <translation>caID</translation>
    </message>
    <message>
        <source>Provider</source>
        <translation>Sağlayıcı</translation>
    </message>
    <message>
        <source>Language </source>
        <translation>Dil </translation>
    </message>
    <message>
        <source>Additional List</source>
        <translation>Ek Liste</translation>
    </message>
    <message>
        <source>All ...</source>
        <translation>Tümü ...</translation>
    </message>
    <message>
        <source>All Systems</source>
        <translation>Tüm Sistemler</translation>
    </message>
    <message>
        <source>All Providers</source>
        <translation>Tüm Sağlayıcılar</translation>
    </message>
    <message>
        <source>All Languages</source>
        <translation>Tüm Diller</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Diğer</translation>
    </message>
    <message>
        <source>Num.</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Kilit</translation>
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
        <translation>Kilitli</translation>
    </message>
    <message>
        <source>In Fav %1</source>
        <translation>Fav %1 içinde</translation>
    </message>
    <message>
        <source>Channel Edit</source>
        <translation>Kanal Düzenle</translation>
    </message>
    <message>
        <source>Channel Name : </source>
        <translation>Kanal Adı : </translation>
    </message>
    <message>
        <source>Provider Name : </source>
        <translation>Sağlayıcı Adı : </translation>
    </message>
    <message>
        <source>Service ID : </source>
        <translation>Servis ID : </translation>
    </message>
    <message>
        <source>Video Pid : </source>
        <translation>Video PID : </translation>
    </message>
    <message>
        <source>Audio Pid : </source>
        <translation>Ses PID : </translation>
    </message>
    <message>
        <source>PCR Pid : </source>
        <translation>PCR PID : </translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tür</translation>
    </message>
    <message>
        <source>CA Flag</source>
        <translation>CA Bayrağı</translation>
    </message>
    <message>
        <source>Free To Air</source>
        <translation>Şifresiz</translation>
    </message>
    <message>
        <source>Scrambled</source>
        <translation>Şifreli</translation>
    </message>
    <message>
        <source>Lock/Unlock Selected</source>
        <translation>Seçileni Kilitle/Kilidi Aç</translation>
    </message>
    <message>
        <source>Add to/Remove from Fav1</source>
        <translation>Fav1: Ekle/Çıkar</translation>
    </message>
    <message>
        <source>Add to/Remove from Fav2</source>
        <translation>Fav2: Ekle/Çıkar</translation>
    </message>
    <message>
        <source>Add to/Remove from Fav3</source>
        <translation>Fav3: Ekle/Çıkar</translation>
    </message>
    <message>
        <source>Add to/Remove from Fav4</source>
        <translation>Fav4: Ekle/Çıkar</translation>
    </message>
    <message>
        <source>Add to/Remove from Fav5</source>
        <translation>Fav5: Ekle/Çıkar</translation>
    </message>
    <message>
        <source>Service ID</source>
        <translation>Servis ID</translation>
    </message>
    <message>
        <source>Find a channel</source>
        <translation>Kanal bul</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Bul</translation>
    </message>
    <message>
        <source>Select A Satellite &amp; A Transponder</source>
        <translation>Uydu ve Transponder Seçin</translation>
    </message>
    <message>
        <source>Choose A Satellite</source>
        <translation>Uydu Seçin</translation>
    </message>
    <message>
        <source>Choose A Transponder</source>
        <translation>Transponder Seçin</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Onayla</translation>
    </message>
    <message>
        <source>No Transponders</source>
        <translation>Transponder Yok</translation>
    </message>
    <message>
        <source>Favourite members</source>
        <translation>Favorideki kanallar</translation>
    </message>
    <message>
        <source>Favourite Groups</source>
        <translation>Favori Grupları</translation>
    </message>
    <message>
        <source>Choose Group</source>
        <translation>Grup Seç</translation>
    </message>
    <message>
        <source>Group Names</source>
        <translation>Grup Adları</translation>
    </message>
    <message>
        <source>Fav %1 name</source>
        <translation>Fav %1 adı</translation>
    </message>
    <message>
        <source>Fav%1 List Contains: %2 / %3</source>
        <translation>Fav%1 Listesi: %2 / %3</translation>
    </message>
    <message>
        <source>Apply Reference List</source>
        <translation>Referans Listesini Uygula</translation>
    </message>
    <message>
        <source>Matched by service ID: %1</source>
        <translation>Servis ID ile eşleşen: %1</translation>
    </message>
    <message>
        <source>Matched by name: %1</source>
        <translation>Ada göre eşleşen: %1</translation>
    </message>
    <message>
        <source>Unmatched in the reference: %1</source>
        <translation>Referansta eşleşmeyen: %1</translation>
    </message>
    <message>
        <source>Unmatched in the target: %1</source>
        <translation>Hedefte eşleşmeyen: %1</translation>
    </message>
    <message>
        <source>Favourite group members kept: %1</source>
        <translation>Korunan favori üyeleri: %1</translation>
    </message>
    <message>
        <source>Favourite group members dropped: %1</source>
        <translation>Çıkarılan favori üyeleri: %1</translation>
    </message>
    <message>
        <source>The open list after the carry-over:</source>
        <translation>Aktarımdan sonra açık liste:</translation>
    </message>
    <message>
        <source>Channels of the reference not in this list:</source>
        <translation>Referansın bu listede olmayan kanalları:</translation>
    </message>
    <message>
        <source>The channels after the carry-over</source>
        <translation>Aktarımdan sonraki kanallar</translation>
    </message>
    <message>
        <source>The reference&apos;s channels not in this list</source>
        <translation>Referansın bu listede olmayan kanalları</translation>
    </message>
    <message>
        <source>Carry:</source>
        <translation>Aktar:</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Sıra</translation>
    </message>
    <message>
        <source>Locks</source>
        <translation>Kilitler</translation>
    </message>
    <message>
        <source>Favourites</source>
        <translation>Favoriler</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Uygula</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Uydu</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>Transponder</translation>
    </message>
    <message>
        <source>Found</source>
        <translation>Bulundu</translation>
    </message>
    <message>
        <source>Not In This List</source>
        <translation>Bu Listede Yok</translation>
    </message>
    <message>
        <source>new in this list</source>
        <translation>bu listede yeni</translation>
    </message>
    <message>
        <source>by service ID</source>
        <translation>servis ID ile</translation>
    </message>
    <message>
        <source>by name</source>
        <translation>ada göre</translation>
    </message>
    <message>
        <source>Compare With File</source>
        <translation>Dosyayla Karşılaştır</translation>
    </message>
    <message>
        <source>Changes</source>
        <translation>Değişiklikler</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Değişiklik</translation>
    </message>
    <message>
        <source>What</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>No differences.</source>
        <translation>Fark yok.</translation>
    </message>
    <message>
        <source>Show Channel</source>
        <translation>Kanalı Göster</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>satellites: %1 added, %2 removed, %3 changed; transponders: %4 added, %5 removed; services: %6 added, %7 removed, %8 renamed, %9 moved, %10 PIDs changed, %11 CA flag changed, %12 lock changed, %13 favourites changed</source>
        <translation>uydular: %1 eklendi, %2 kaldırıldı, %3 değişti; transponderler: %4 eklendi, %5 kaldırıldı; servisler: %6 eklendi, %7 kaldırıldı, %8 yeniden adlandırıldı, %9 taşındı, %10 PID değişti, %11 CA bayrağı değişti, %12 kilit değişti, %13 favori değişti</translation>
    </message>
    <message>
        <source>satellite added</source>
        <translation>uydu eklendi</translation>
    </message>
    <message>
        <source>satellite removed</source>
        <translation>uydu kaldırıldı</translation>
    </message>
    <message>
        <source>satellite changed</source>
        <translation>uydu değişti</translation>
    </message>
    <message>
        <source>transponder added</source>
        <translation>transponder eklendi</translation>
    </message>
    <message>
        <source>transponder removed</source>
        <translation>transponder kaldırıldı</translation>
    </message>
    <message>
        <source>channel added</source>
        <translation>kanal eklendi</translation>
    </message>
    <message>
        <source>channel removed</source>
        <translation>kanal kaldırıldı</translation>
    </message>
    <message>
        <source>channel renamed</source>
        <translation>kanal adı değişti</translation>
    </message>
    <message>
        <source>channel moved</source>
        <translation>kanal taşındı</translation>
    </message>
    <message>
        <source>channel PIDs</source>
        <translation>kanal PID&apos;leri</translation>
    </message>
    <message>
        <source>channel CA flag</source>
        <translation>kanal CA bayrağı</translation>
    </message>
    <message>
        <source>channel lock</source>
        <translation>kanal kilidi</translation>
    </message>
    <message>
        <source>channel favourites</source>
        <translation>kanal favorileri</translation>
    </message>
    <message>
        <source>Find Duplicates</source>
        <translation>Yinelenenleri Bul</translation>
    </message>
    <message>
        <source>Copies</source>
        <translation>Kopyalar</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grup</translation>
    </message>
    <message>
        <source>Same</source>
        <translation>Aynı</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Eylem</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Satır</translation>
    </message>
    <message>
        <source>service ID</source>
        <translation>servis ID</translation>
    </message>
    <message>
        <source>name</source>
        <translation>ad</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Tut</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Kaldır</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>evet</translation>
    </message>
    <message>
        <source>TV %1</source>
        <translation>TV %1</translation>
    </message>
    <message>
        <source>Radio %1</source>
        <translation>Radyo %1</translation>
    </message>
    <message>
        <source>No duplicates found.</source>
        <translation>Yinelenen bulunamadı.</translation>
    </message>
    <message>
        <source>Keep/Remove Selected</source>
        <translation>Seçileni Tut/Kaldır</translation>
    </message>
    <message>
        <source>Remove Duplicates</source>
        <translation>Yinelenenleri Kaldır</translation>
    </message>
    <message>
        <source>Channels listed more than once (one service ID on one transponder): %1</source>
        <translation>Birden fazla listelenen kanallar (bir transponderde aynı servis ID): %1</translation>
    </message>
    <message>
        <source>Names on one satellite with other service IDs: %1</source>
        <translation>Bir uydudaki farklı servis ID&apos;li aynı adlar: %1</translation>
    </message>
    <message>
        <source>Copies chosen for removal: %1</source>
        <translation>Kaldırmak için seçilen kopyalar: %1</translation>
    </message>
    <message>
        <source>Check Channel List</source>
        <translation>Kanal Listesini Denetle</translation>
    </message>
    <message>
        <source>Findings</source>
        <translation>Bulgular</translation>
    </message>
    <message>
        <source>Finding</source>
        <translation>Bulgu</translation>
    </message>
    <message>
        <source>Where</source>
        <translation>Yer</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Göster</translation>
    </message>
    <message>
        <source>No findings.</source>
        <translation>Bulgu yok.</translation>
    </message>
    <message>
        <source>Nothing to mend.</source>
        <translation>Düzeltilecek bir şey yok.</translation>
    </message>
    <message>
        <source>1 finding.</source>
        <translation>1 bulgu.</translation>
    </message>
    <message>
        <source>%1 findings.</source>
        <translation>%1 bulgu.</translation>
    </message>
    <message>
        <source>service without a transponder</source>
        <translation>transponderi olmayan servis</translation>
    </message>
    <message>
        <source>transponder of an unused satellite slot</source>
        <translation>kullanılmayan uydu yuvasının transponderi</translation>
    </message>
    <message>
        <source>satellite with more than 200 transponders</source>
        <translation>200&apos;den fazla transponderi olan uydu</translation>
    </message>
    <message>
        <source>service ID repeated on a transponder</source>
        <translation>transponderde yinelenen servis ID</translation>
    </message>
    <message>
        <source>favourite entry matching no service</source>
        <translation>hiçbir servisle eşleşmeyen favori girişi</translation>
    </message>
    <message>
        <source>favourite group past 200 entries</source>
        <translation>200 girişi aşan favori grubu</translation>
    </message>
    <message>
        <source>name with bytes after its end</source>
        <translation>sonunda fazla bayt olan ad</translation>
    </message>
    <message>
        <source>radio service with a video PID</source>
        <translation>video PID&apos;li radyo servisi</translation>
    </message>
    <message>
        <source>TV service without a video PID</source>
        <translation>video PID&apos;siz TV servisi</translation>
    </message>
</context>
</TS>
