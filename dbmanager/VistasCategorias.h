#pragma once
// The tree views of a database window, one per kind of library item: each
// builds its branch of the tree (its category node, the groups of its list
// in order of first appearance and the items of each group in list order),
// creates new items of its kind and hands an item to its page.
//
// Nodes carry only their caption and image index: the window finds the
// item of a node by its kind and name through the database.  The item
// editors (one per kind) fill and read the pages.
#include <memory>
#include <string>
#include <vector>

#include "core/Vista.h"

class ObjetoBase;
class QTreeWidgetItem;
class TforGestorBD;
class bdLibreria;

class VistabdCategoria : public Vista {
 public:
  // What distinguishes the kinds.
  struct Ficha {
    int tipo;                 // library type code
    std::string categoria;    // caption of the category node; empty: none
    int imagen;               // image index of the item nodes
    std::string nombreNuevo;  // base name of a new item
    bool gruposOrdenados;     // groups by name rather than by appearance
  };

  // The list (not owned; it belongs to the window's database) and the
  // window (not owned).
  VistabdCategoria(bdLibreria* lista, TforGestorBD* formulario, Ficha ficha);

  int mostrar() override { return 0; }
  void rellenar() override {}

  int dameTipo() const { return ficha_.tipo; }
  const std::string& dameCategoria() const { return ficha_.categoria; }

  // Builds the branch under the node: the category node (image 8), the
  // group nodes (8) and the item nodes (the kind's image).  A kind without
  // category puts its groups right under the node.
  void rellenarArbol(QTreeWidgetItem* padre);
  // Item into its page; page into item (then shown again); a control of the
  // page changed.
  virtual void mostrarElemento(ObjetoBase* elemento);
  // False when the item's editor refused the page (it keeps what was typed).
  virtual bool aceptarElemento(ObjetoBase* elemento);
  virtual void actualizarElemento(ObjetoBase* elemento);
  // A new item of the kind in the list, named after the base name, and its
  // node under the selected node (a group), selected.  Returns its name
  // (empty without a selected node).
  std::string crearElemento();
  // Appends each distinct group of the list, in order of first appearance.
  void dameGrupos(std::vector<std::string>& grupos) const;

 protected:
  bdLibreria* lista;
  TforGestorBD* formulario;

 private:
  Ficha ficha_;
};

// The six kinds, with their captions, images and base names; each hands
// its items to its kind's editor.
class VistaCerramiento;
class VistaHueco;

class VistabdMateriales : public VistabdCategoria {
 public:
  VistabdMateriales(bdLibreria* lista, TforGestorBD* formulario);
  void mostrarElemento(ObjetoBase* elemento) override;
  bool aceptarElemento(ObjetoBase* elemento) override;
  void actualizarElemento(ObjetoBase* elemento) override;
};
// Keeps one construction editor for the window's life: its working layers
// last from one layer operation to the next.
class VistabdCerramientos : public VistabdCategoria {
 public:
  VistabdCerramientos(bdLibreria* lista, TforGestorBD* formulario);
  ~VistabdCerramientos() override;
  void mostrarElemento(ObjetoBase* elemento) override;
  bool aceptarElemento(ObjetoBase* elemento) override;
  void actualizarElemento(ObjetoBase* elemento) override;
  // The layer operations on the construction shown.
  void anadirCapa(ObjetoBase* elemento);
  void cambiarCapa(ObjetoBase* elemento);
  void eliminarCapa(ObjetoBase* elemento);
  void subirCapa(ObjetoBase* elemento);
  void bajarCapa(ObjetoBase* elemento);
  bool seleccionarCapa(const std::string& nombre);
  void calcularU();
  VistaCerramiento& editor() { return *editor_; }

 private:
  // The editor on the construction, with the materials of its database.
  VistaCerramiento* preparar(ObjetoBase* elemento);
  std::unique_ptr<VistaCerramiento> editor_;
};
class VistabdAcristalamientos : public VistabdCategoria {
 public:
  VistabdAcristalamientos(bdLibreria* lista, TforGestorBD* formulario);
  void mostrarElemento(ObjetoBase* elemento) override;
  bool aceptarElemento(ObjetoBase* elemento) override;
};
class VistabdMarcos : public VistabdCategoria {
 public:
  VistabdMarcos(bdLibreria* lista, TforGestorBD* formulario);
  void mostrarElemento(ObjetoBase* elemento) override;
  bool aceptarElemento(ObjetoBase* elemento) override;
};
// Keeps one window-type editor, handed the glazing and frame lists of the
// database before each show.
class VistabdHuecos : public VistabdCategoria {
 public:
  VistabdHuecos(bdLibreria* lista, TforGestorBD* formulario);
  ~VistabdHuecos() override;
  void mostrarElemento(ObjetoBase* elemento) override;
  bool aceptarElemento(ObjetoBase* elemento) override;
  void actualizarElemento(ObjetoBase* elemento) override;

 private:
  std::unique_ptr<VistaHueco> editor_;
};
class VistabdPuentesTermicos : public VistabdCategoria {
 public:
  VistabdPuentesTermicos(bdLibreria* lista, TforGestorBD* formulario);
  void mostrarElemento(ObjetoBase* elemento) override;
  bool aceptarElemento(ObjetoBase* elemento) override;
  void actualizarElemento(ObjetoBase* elemento) override;
};
