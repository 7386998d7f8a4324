// The floor of start-up: a bare Qt window with the widgets the game's window has
// (75 edit boxes, 33 buttons, 3 labels and a menu) at their places, and nothing
// else: no fonts, colours, icon, translations or game. bench/startup.sh measures
// the game against it.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QMainWindow window;
    window.setWindowTitle("Букволаз");
    auto* client = new QWidget;
    window.setCentralWidget(client);
    QMenu* game = window.menuBar()->addMenu("Игра");
    game->addAction("Новая игра");
    game->addAction("Выход");

    for (int row = 0; row < 10; ++row)
        for (int cell = 0; cell < row + 3; ++cell)
            (new QLineEdit(client))->setGeometry(24 + 48 * cell, 32 + 40 * row, 41, 40);
    (new QLineEdit(client))->setGeometry(560, 96, 73, 21);

    const struct {
        const char16_t* letters;
        int left, top;
    } keyboard[] = {{u"ЙЦУКЕНГШЩЗХЪ", 24, 464}, {u"ФЫВАПРОЛДЖЭ", 32, 520}, {u"ЯЧСМИТЬБЮ", 48, 576}};
    for (const auto& keys : keyboard) {
        const QString letters = QString::fromUtf16(keys.letters);
        for (int key = 0; key < letters.size(); ++key)
            (new QPushButton(letters.at(key), client))
                ->setGeometry(keys.left + 56 * key, keys.top, 49, 49);
    }
    (new QPushButton("Вверх", client))->setGeometry(552, 576, 121, 49);

    (new QLabel("Общее число попыток", client))->move(368, 96);
    (new QLabel("Поздравляем! Ваш результат:", client))->setGeometry(40, 656, 422, 32);
    (new QLabel(client))->setGeometry(464, 656, 8, 32);

    window.setGeometry(192, 117, 755, 814);
    window.show();
    return QApplication::exec();
}
