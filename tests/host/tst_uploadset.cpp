#include "upload/UploadCollection.h"
#include "upload/UploadLog.h"
#include "upload/UploadTargets.h"

#include "FolderFaults.h"
#include "UploadBench.h"
#include "ZvEditorUserConfig.h"

#include <QSettings>
#include <QtTest>

#include <sys/stat.h>

using Zavo::ListedTarget;
using Zavo::UploadCollection;
using Zavo::UploadLog;
using Zavo::UploadSet;
using Zavo::UploadTarget;
using ZavoTest::TemporaryDataFolder;

class tst_UploadSet : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { m_folder = std::make_unique<TemporaryDataFolder>(); }
    void cleanup() { m_folder.reset(); }
    void readsAddresses_data();
    void readsAddresses();
    void refusesAddresses_data();
    void refusesAddresses();
    void knowsOverlappingFolders();
    void remembersTheTargets();
    void passesOverWhatIsNoTarget();
    void livesWithoutSettings();
    void collectsWhatTheChannelsUse();
    void leavesTheDataFolderAlone();
    void collectsPicturesBesideAStage();
    void takesNamesAsTheyAre();
    void refusesToCollect_data();
    void refusesToCollect();
    void leavesOutWhatLiesOutside();
    void waitsForNoPipe();
    void endsWhenItIsNotWanted();
    void logOpensBeforeOlderOnes();
    void logKeepsOneLineALine();
    void logTellsIfItCannotBeWritten();
    void logForgetsTheOldest();

private:
    UploadSet collect() const;
    QMap<QString, QByteArray> data() const { return ZavoTest::filesBelow(m_folder->path()); }

    std::unique_ptr<TemporaryDataFolder> m_folder;
};

UploadSet tst_UploadSet::collect() const
{
    UploadCollection collection(m_folder->path());
    collection.start();
    return collection.wait(30000) ? collection.set() : UploadSet();
}

void tst_UploadSet::readsAddresses_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("destination");
    QTest::addColumn<QString>("option");
    const int folder = int(UploadTarget::Kind::Folder);
    const int daemon = int(UploadTarget::Kind::Daemon);
    const int shell = int(UploadTarget::Kind::Shell);
    QTest::newRow("folder") << "/mnt/display" << folder << "/mnt/display/x/"
                            << "--fsync";
    QTest::newRow("folder with detours") << " /mnt//display/./ " << folder << "/mnt/display/x/"
                                         << "--fsync";
    QTest::newRow("folder with odd characters")
        << "/mnt/a b:*$(id);'\"" << folder << "/mnt/a b:*$(id);'\"/x/"
        << "--fsync";
    QTest::newRow("daemon") << "rsync://display/play" << daemon << "rsync://display/play/x/"
                            << "--contimeout=20";
    QTest::newRow("daemon with all")
        << "rsync://me@10.0.0.7:8730/play/a b/" << daemon << "rsync://me@10.0.0.7/play/a b/x/"
        << "--port=8730";
    QTest::newRow("daemon of six") << "rsync://[::1]:873/play" << daemon << "rsync://[::1]/play/x/"
                                   << "--port=873";
    QTest::newRow("ssh") << "ssh://me@display:2222/srv/zavo" << shell << "me@display:/srv/zavo/x/"
                         << "--rsh=ssh -o BatchMode=yes -o ConnectTimeout=20"
                            " -o ServerAliveInterval=15 -p 2222";
    QTest::newRow("brief") << "me@display:/srv/zavo" << shell << "me@display:/srv/zavo/x/"
                           << "--timeout=120";
    QTest::newRow("at home") << "display:zavo" << shell << "display:zavo/x/"
                             << "--timeout=120";
}

void tst_UploadSet::readsAddresses()
{
    QFETCH(QString, address);
    QFETCH(QString, option);
    const UploadTarget target(address);
    QVERIFY2(target.isValid(), qPrintable(target.problem()));
    QTEST(int(target.kind()), "kind");
    QTEST(target.destination(QStringLiteral("x")), "destination");
    QCOMPARE(target.address(), address.trimmed());
    QVERIFY2(target.options().contains(option),
             qPrintable(target.options().join(QLatin1Char(' '))));
    QCOMPARE(target.problem(), QString());
}

void tst_UploadSet::refusesAddresses_data()
{
    QTest::addColumn<QString>("address");
    for (const auto *address : {"",
                                "   ",
                                "folder",
                                "./folder",
                                "-e",
                                "--rsh=sh",
                                "/",
                                "//",
                                "/a/../etc",
                                "C:\\folder\\..",
                                "rsync://",
                                "rsync://host",
                                "rsync://host/",
                                "rsync://host//etc",
                                "rsync://-host/module",
                                "rsync://me:word@host/module",
                                "rsync://host:0/m",
                                "rsync://host:70000/m",
                                "rsync://host:22;id/m",
                                "rsync://host/m/../..",
                                "rsync://host/m/*",
                                "host::module",
                                "-oProxyCommand=id:/x",
                                "me@-host:/x",
                                "-me@host:/x",
                                "ssh://host",
                                "ssh://-l@host/x",
                                "ssh://host:99999/x",
                                "ssh://host -x/y",
                                "host:",
                                "ho st:/x",
                                "host:/a/../b",
                                "host:/[a]",
                                "http://host/x",
                                "ftp://host/x",
                                "file:///x",
                                "$(id):/x",
                                "a`id`:/x"})
        QTest::newRow(address) << QString::fromLatin1(address);
    QTest::newRow("two lines") << QStringLiteral("/mnt/a\n/mnt/b");
    QTest::newRow("escape") << QStringLiteral("/mnt/\x1b[2J");
    QTest::newRow("zero") << QStringLiteral("/mnt/") + QChar(QChar::Null) + QLatin1Char('a');
    QTest::newRow("separator") << QStringLiteral("/mnt/a") + QChar(QChar::LineSeparator) +
                                      QLatin1Char('b');
    QTest::newRow("long") << QLatin1Char('/') + QString(5000, QLatin1Char('a'));
}

void tst_UploadSet::refusesAddresses()
{
    QFETCH(QString, address);
    const UploadTarget target(address);
    QVERIFY(!target.isValid());
    QVERIFY(!target.problem().isEmpty());
}

void tst_UploadSet::knowsOverlappingFolders()
{
    const UploadTarget target(QStringLiteral("/mnt/zavo"));
    for (const auto *folder : {"/mnt/zavo", "/mnt/zavo/", "/mnt", "/mnt/zavo/channel", "/"})
        QVERIFY2(target.overlaps(QLatin1String(folder)), folder);
    for (const auto *folder : {"/mnt/zavo2", "/mnt/zav", "/srv"})
        QVERIFY2(!target.overlaps(QLatin1String(folder)), folder);
    QVERIFY(!UploadTarget(QStringLiteral("host:/mnt/zavo")).overlaps(QStringLiteral("/mnt/zavo")));
}

void tst_UploadSet::remembersTheTargets()
{
    const QList<ListedTarget> stored{{UploadTarget(QStringLiteral("/mnt/a, b")), true},
                                     {UploadTarget(QStringLiteral("me@host:/x")), false},
                                     {UploadTarget(QStringLiteral("rsync://host/画面")), true}};
    Zavo::UploadTargets::store(stored);
    m_folder->settings()->sync();
    const QList<ListedTarget> loaded = Zavo::UploadTargets::load();
    QCOMPARE(loaded.size(), stored.size());
    for (int i = 0; i < stored.size(); ++i) {
        QCOMPARE(loaded.at(i).target, stored.at(i).target);
        QCOMPARE(loaded.at(i).selected, stored.at(i).selected);
    }
    Zavo::UploadTargets::store({});
    QVERIFY(Zavo::UploadTargets::load().isEmpty());
}

void tst_UploadSet::passesOverWhatIsNoTarget()
{
    m_folder->settings()->setValue(QStringLiteral("upload_targets"),
                                   QStringList{QStringLiteral("-e sh"), QStringLiteral("/mnt/a"),
                                               QStringLiteral("/mnt/a"), QString()});
    QCOMPARE(Zavo::UploadTargets::load().size(), 1);
    m_folder->settings()->setValue(QStringLiteral("upload_targets"), 7);
    QVERIFY(Zavo::UploadTargets::load().isEmpty());
}

void tst_UploadSet::livesWithoutSettings()
{
    Zavo::ZvEditorUserConfig::setSettings(nullptr);
    Zavo::UploadTargets::store({{UploadTarget(QStringLiteral("/mnt/a")), true}});
    QVERIFY(Zavo::UploadTargets::load().isEmpty());
}

void tst_UploadSet::collectsWhatTheChannelsUse()
{
    m_folder->writeStage(QStringLiteral("a.xml"));
    m_folder->writeStage(QStringLiteral("sub/b.xml"));
    m_folder->writeStage(QStringLiteral("unused.xml"));
    ZavoTest::writeChannel(*m_folder, 0, QStringLiteral("a.xml"));
    ZavoTest::writeChannel(*m_folder, 7, QStringLiteral("sub/b.xml"));
    ZavoTest::writeChannel(*m_folder, 8, QStringLiteral("gone.xml"));
    QVERIFY(QFile::copy(m_folder->filePath(QStringLiteral("channel/channel0.xml")),
                        m_folder->filePath(QStringLiteral("channel/channel.xml"))));
    m_folder->write(QStringLiteral("channel/notes.xml"), "mine");
    m_folder->write(QStringLiteral("channel/channel1.xml.bak"), "mine");
    m_folder->write(QStringLiteral("channel/.zavo-1-1.tmp"), "half");
    const UploadSet set = collect();
    QCOMPARE(set.problem, QString());
    QCOMPARE(set.channelCount, 4);
    QCOMPARE(set.stageCount, 2);
    QCOMPARE(set.remarks, QStringList{QStringLiteral(
                              "The stage \"gone.xml\" of the channel \"Ch.8\" is missing.")});
    const auto collected = ZavoTest::filesBelow(set.folder->path());
    QCOMPARE(
        collected.keys(),
        QStringList({QStringLiteral("channel/channel.xml"), QStringLiteral("channel/channel0.xml"),
                     QStringLiteral("channel/channel7.xml"), QStringLiteral("channel/channel8.xml"),
                     QStringLiteral("stage/a.xml"), QStringLiteral("stage/sub/b.xml")}));
    qint64 bytes = 0;
    for (auto each = collected.begin(); each != collected.end(); ++each) {
        QCOMPARE(each.value(), m_folder->read(each.key()));
        bytes += each.value().size();
    }
    QCOMPARE(set.bytes, bytes);
}

void tst_UploadSet::leavesTheDataFolderAlone()
{
    m_folder->copyFrom(QStringLiteral(ZAVO_SOURCE_DIR "/examples/data"));
    const auto before = data();
    QString copy;
    {
        const UploadSet set = collect();
        QCOMPARE(set.problem, QString());
        QVERIFY(set.channelCount >= 11);
        QVERIFY(set.stageCount > 5);
        QVERIFY(set.pictureCount > 0);
        copy = set.folder->path();
        QVERIFY(QFileInfo(copy).isDir());
    }
    QCOMPARE(data(), before);
    QVERIFY(!QFileInfo::exists(copy));
}

void tst_UploadSet::collectsPicturesBesideAStage()
{
    const QByteArray scene =
        "<Stage version=\"1\" width=\"100\" height=\"100\">"
        "<Picture x=\"0\" y=\"0\" width=\"9\" height=\"9\" source=\"p/a.png\"/>"
        "<Picture x=\"0\" y=\"0\" width=\"9\" height=\"9\" source=\"p/a.png\"/>"
        "<Picture x=\"0\" y=\"0\" width=\"9\" height=\"9\" source=\"../x.png\"/>"
        "<Picture x=\"0\" y=\"0\" width=\"9\" height=\"9\" source=\"no.png\"/>"
        "</Stage>";
    m_folder->write(QStringLiteral("stage/sub/s.xml"), scene);
    m_folder->write(QStringLiteral("stage/sub/p/a.png"), "picture");
    m_folder->write(QStringLiteral("stage/x.png"), "outside");
    ZavoTest::writeChannel(*m_folder, 0, QStringLiteral("sub/s.xml"));
    const UploadSet set = collect();
    QCOMPARE(set.problem, QString());
    QCOMPARE(set.pictureCount, 1);
    QCOMPARE(set.remarks.size(), 2);
    QCOMPARE(ZavoTest::filesBelow(set.folder->path()).keys(),
             QStringList({QStringLiteral("channel/channel0.xml"),
                          QStringLiteral("stage/sub/p/a.png"), QStringLiteral("stage/sub/s.xml")}));
}

void tst_UploadSet::takesNamesAsTheyAre()
{
    const QStringList names{QStringLiteral("-rf.xml"),         QStringLiteral("a b;$(id).xml"),
                            QStringLiteral("two\nlines.xml"),  QStringLiteral("画面.xml"),
                            QStringLiteral("sub/.hidden.xml"), QStringLiteral("*.xml")};
    for (int i = 0; i < names.size(); ++i) {
        m_folder->write(QStringLiteral("stage/") + names.at(i), "x");
        ZavoTest::writeChannel(*m_folder, i, names.at(i));
    }
    const UploadSet set = collect();
    QCOMPARE(set.problem, QString());
    QCOMPARE(set.stageCount, names.size());
    const auto files = ZavoTest::filesBelow(set.folder->path());
    for (const QString &name : names)
        QCOMPARE(files.value(QStringLiteral("stage/") + name), QByteArray("x"));
}

void tst_UploadSet::refusesToCollect_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("problem");
    QTest::newRow("no folder") << QString() << "There are no channel files in";
    QTest::newRow("no channel") << "channel/other.txt"
                                << "There are no channel files in";
    QTest::newRow("damaged") << "channel/channel3.xml"
                             << "The channel file \"channel3.xml\" is damaged.";
}

void tst_UploadSet::refusesToCollect()
{
    QFETCH(QString, file);
    QFETCH(QString, problem);
    if (!file.isEmpty())
        m_folder->write(file, "<Channel version=\"1\" id=\"3\"");
    const UploadSet set = collect();
    QVERIFY2(set.problem.startsWith(problem), qPrintable(set.problem));
}

void tst_UploadSet::leavesOutWhatLiesOutside()
{
    m_folder->write(QStringLiteral("config.ini"), "secret");
    m_folder->writeStage(QStringLiteral("a.xml"));
    const QString link = m_folder->filePath(QStringLiteral("stage/link.xml"));
    QVERIFY(QFile::link(m_folder->filePath(QStringLiteral("config.ini")), link));
    const QStringList names{QStringLiteral("../config.ini"),
                            QStringLiteral("/etc/passwd"),
                            QStringLiteral("sub/../../config.ini"),
                            QStringLiteral("link.xml"),
                            QStringLiteral(".."),
                            QStringLiteral("sub/../a.xml")};
    for (int i = 0; i < names.size(); ++i)
        ZavoTest::writeChannel(*m_folder, i, names.at(i));
    const UploadSet set = collect();
    QCOMPARE(set.problem, QString());
    QCOMPARE(set.remarks.size(), names.size() - 1);
    const auto files = ZavoTest::filesBelow(set.folder->path());
    QCOMPARE(files.size(), names.size() + 1);
    for (const QByteArray &bytes : files)
        QVERIFY(!bytes.contains("secret") && !bytes.contains("root:"));
}

void tst_UploadSet::waitsForNoPipe()
{
    m_folder->writeStage(QStringLiteral("a.xml"));
    QCOMPARE(::mkfifo(qPrintable(m_folder->filePath(QStringLiteral("stage/pipe.xml"))), 0600), 0);
    ZavoTest::writeChannel(*m_folder, 0, QStringLiteral("pipe.xml"));
    QCOMPARE(::mkfifo(qPrintable(m_folder->filePath(QStringLiteral("channel/channel5.xml"))), 0600),
             0);
    const UploadSet set = collect();
    QCOMPARE(set.problem, QString());
    QCOMPARE(set.channelCount, 1);
    QCOMPARE(set.remarks.size(), 1);
}

void tst_UploadSet::endsWhenItIsNotWanted()
{
    for (int i = 0; i < 40; ++i) {
        const QString name = QStringLiteral("%1.zstg").arg(i);
        m_folder->write(QStringLiteral("stage/") + name, QByteArray(1024 * 1024, 'x'));
        ZavoTest::writeChannel(*m_folder, i, name);
    }
    UploadCollection collection(m_folder->path());
    collection.start();
    collection.requestInterruption();
    QVERIFY(collection.wait(5000));
    QCOMPARE(collection.set().problem, QStringLiteral("Cancelled."));
}

void tst_UploadSet::logOpensBeforeOlderOnes()
{
    const QString folder = m_folder->filePath(QStringLiteral("Log/Editor"));
    for (int run = 0; run < 3; ++run) {
        UploadLog log(folder);
        QVERIFY(log.begin());
        log.write(QStringLiteral("run %1").arg(run));
        QVERIFY(log.isWhole());
    }
    const QDir dir(folder);
    QCOMPARE(dir.entryList({QStringLiteral("UploadLog*.txt")}, QDir::Files, QDir::Name),
             QStringList{QStringLiteral("UploadLog.txt")});
    QVERIFY(m_folder->read(QStringLiteral("Log/Editor/UploadLog.txt")).endsWith("run 2\n"));
    const QStringList all = dir.entryList(QDir::Files, QDir::Name);
    QCOMPARE(all.size(), 3);
    QVERIFY(m_folder->read(QStringLiteral("Log/Editor/") + all.at(0)).contains("run 0"));
    QVERIFY(m_folder->read(QStringLiteral("Log/Editor/") + all.at(1)).contains("run 1"));
}

void tst_UploadSet::logKeepsOneLineALine()
{
    UploadLog log(m_folder->path());
    QVERIFY(log.begin());
    log.write(QStringLiteral("a\nb\r\x1b[0m") + QChar(QChar::LineSeparator));
    log.writeDetails({QStringLiteral("c\nd"), QStringLiteral("名前")});
    const QList<QByteArray> lines = m_folder->read(QStringLiteral("UploadLog.txt")).split('\n');
    QCOMPARE(lines.size(), 4);
    QVERIFY(lines.at(0).endsWith("  a b  [0m "));
    QCOMPARE(lines.at(1), QByteArray("          c d"));
    QCOMPARE(lines.at(2), QByteArray("          名前"));
}

void tst_UploadSet::logTellsIfItCannotBeWritten()
{
    const QString folder = m_folder->makeFolder(QStringLiteral("Log"));
    const ZavoTest::ReadOnlyFolder readOnly(folder);
    if (!readOnly.isEffective())
        QSKIP("this machine cannot make a folder read-only");
    UploadLog log(folder);
    QVERIFY(!log.begin());
    log.write(QStringLiteral("lost"));
    QVERIFY(!log.isWhole());
}

void tst_UploadSet::logForgetsTheOldest()
{
    for (int i = 0; i < 205; ++i)
        m_folder->write(
            QStringLiteral("2020-01-01 00-00-00.%1 UploadLog.txt").arg(i, 3, 10, QLatin1Char('0')),
            "old");
    m_folder->write(QStringLiteral("mine UploadLog.txt"), "kept");
    UploadLog log(m_folder->path());
    QVERIFY(log.begin());
    const QStringList names = m_folder->names();
    QCOMPARE(names.size(), 202);
    QCOMPARE(names.first(), QStringLiteral("2020-01-01 00-00-00.005 UploadLog.txt"));
    QVERIFY(names.contains(QStringLiteral("mine UploadLog.txt")));
}

QTEST_GUILESS_MAIN(tst_UploadSet)
#include "tst_uploadset.moc"
