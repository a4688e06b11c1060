#include <chrono>
#include <cstdio>
#include <QLineEdit>
#include <QPushButton>
#include "box_driver.h"
#include "window_fixture.h"
namespace {
void TypeKeys(QLineEdit* edit, const QString& text) {
  edit->selectAll();
  for (QChar c : text) {
    Qt::Key key = c == u'\t' ? Qt::Key_Tab : (c.unicode() > 0x20 && c.unicode() < 0x7f) ? Qt::Key(c.toUpper().unicode()) : Qt::Key_unknown;
    QTest::sendKeyEvent(QTest::Click, edit, key, QString(c), Qt::NoModifier);
  }
}
TEST_F(WindowTest, Explore) {
  auto show = [](const char* what, QLineEdit* e) {
    QString t = e->text();
    std::printf("%s: len=%lld first=%s codes:", what, (long long)t.size(), t.left(8).toUtf8().constData());
    for (int i = 0; i < std::min<qsizetype>(t.size(), 6); ++i) std::printf(" %x", t[i].unicode());
    std::printf("\n");
  };
  std::printf("maxLength %d\n", form->Edit1->maxLength());
  TypeKeys(form->Edit1, QString(QChar(1)));
  show("typed x01", form->Edit1);
  TypeKeys(form->Edit1, QStringLiteral("\t5"));
  show("typed tab5", form->Edit1);
  TypeKeys(form->Edit1, QString::fromUtf8("\u0663\uff15\u0416"));
  show("keyClicks arabic", form->Edit1);
  form->Edit1->selectAll();
  QTest::sendKeyEvent(QTest::Click, form->Edit1, Qt::Key_unknown, QString::fromUtf8("\u0663"), Qt::NoModifier);
  show("sendKeyEvent arabic", form->Edit1);
  form->Edit1->selectAll();
  form->Edit1->insert(QString(QChar(0)) + "5" + QChar(1) + "\t");
  show("insert nul", form->Edit1);
  form->Edit1->selectAll();
  form->Edit1->insert(QString(1 << 20, QChar('9')));
  show("insert 1MB", form->Edit1);
  form->Edit1->setText(QString(1 << 20, QChar('9')));
  show("setText 1MB", form->Edit1);
  form->Edit1->selectAll();
  form->Edit1->insert(QString(1 << 20, QChar('9')));
  show("insert 1MB again", form->Edit1);
  auto t0 = std::chrono::steady_clock::now();
  QSize boxSize;
  const auto boxes = ClickServingBoxes(form->BitBtn1, {}, [&] {
    std::printf("box open after %lld ms\n", (long long)std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - t0).count());
    boxSize = QApplication::activeModalWidget()->frameGeometry().size();
  });
  std::printf("boxes %zu size %dx%d total %lld ms\n", boxes.size(), boxSize.width(), boxSize.height(), (long long)std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - t0).count());
  if (!boxes.empty()) std::printf("box text len %lld\n", (long long)boxes[0].text.size());
  form->Edit1->setText(QString(QChar(0)) + "5");
  const auto b2 = ClickServingBoxes(form->BitBtn1);
  if (!b2.empty()) std::printf("nul box len %lld text %s\n", (long long)b2[0].text.size(), b2[0].text.toUtf8().toHex().constData());
  form->Edit1->setText("5");
  form->Edit1->setText(QString(10000, QChar('-')));
  t0 = std::chrono::steady_clock::now();
  const auto b3 = ClickServingBoxes(form->BitBtn1, {}, [&] {
    boxSize = QApplication::activeModalWidget()->frameGeometry().size();});
  std::printf("dash box %zu size %dx%d total %lld ms\n", b3.size(), boxSize.width(), boxSize.height(), (long long)std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - t0).count());
  t0 = std::chrono::steady_clock::now();
  form->Edit1->selectAll();
  QTest::keyClicks(form->Edit1, QString(2000, QChar('-')));
  std::printf("keyClicks 2000: %lld ms\n", (long long)std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - t0).count());
}
}  // namespace
