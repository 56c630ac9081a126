#pragma once
// Small controls of the result forms: a radio group whose items are chosen
// by index, and a check list.  Choosing an item, by the user or by the
// program, runs the group's handler.
#include <functional>
#include <QButtonGroup>
#include <QGroupBox>
#include <QListWidget>
#include <QStringList>

class GrupoOpciones : public QGroupBox {
 public:
  GrupoOpciones(const char* nombre, const QString& titulo, const QStringList& items, int columnas,
                QWidget* padre = nullptr);
  int itemIndex() const { return grupo_->checkedId(); }
  // Chooses item i (none when i < 0); the handler runs when the choice
  // changes.
  void ponItemIndex(int i);
  std::function<void()> alCambiar;

 private:
  QButtonGroup* grupo_;
};

// A list of checkable items.
class ListaMarcas : public QListWidget {
 public:
  explicit ListaMarcas(const char* nombre, QWidget* padre = nullptr);
  void anadir(const QString& texto, bool marcado);
  bool marcado(int i) const;
  void marcar(int i, bool si);
  std::function<void()> alCambiar;
};

// Runs an action on a double click in the watched widget.
class DobleClic : public QObject {
 public:
  DobleClic(QWidget* vigilado, std::function<void()> accion);
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  std::function<void()> accion_;
};
