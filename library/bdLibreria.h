#pragma once
// Base of every library list: the materials, constructions, glazings, frames,
// window types and thermal bridges of the construction library (and the
// schedule, condition, shade and HVAC lists, which use the same base).
//
// A list owns its items, in the order they were added; removing an item
// deletes it.  The list kind tells whose a list is: the lists of kind 3
// (kPrograma) are the open project's, the others (0 standard catalogue, 2
// user library, 4 the HVAC reference lists) the library's, long-lived and
// shared by every project.  dameInstancia(tipo) of a list class gives, for
// kind 3, the open project's list (the six library lists are its library
// database's, GestorBD::delProyecto; the other classes' live in the
// project's set, core/ObjetosProyecto.h), and for the other kinds the one
// process-wide list of the kind, kept by InstanciasLista.  A database
// (GestorBD) owns lists of its own besides.
//
// A new kind of library list plugs in like bdMateriales:
//  1. derive from bdLibreria; keep the lists in InstanciasLista<Lista>
//     with static dameInstancia(tipo) / dameInstancia(nombre, tipo) and
//     override destruirInstancia (vaciar, then InstanciasLista::soltar) and
//     call InstanciasLista::olvidar from the destructor;
//  2. read with leerRegistros (the record keyword, the item's type code),
//     write the section banner and then the base's writer;
//  3. override escribirGrupoXML with the list's group element;
//  4. give the list a static registrar() that registers its section with
//     GestorBD::registrarSeccion (how a database makes its own list), and
//     let its dameInstancia of kind 3 answer with the open project's
//     database's list; call registrar from Libreria::registrar() (the item
//     class registers its own type code with FabricaObjetos).
#include "core/Contenedor.h"
#include "core/ObjetosProyecto.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>

class GestorBD;
class LeerBDL;

class bdLibreria : public Contenedor {
 public:
  static constexpr std::uint8_t kEstandar = 0;
  static constexpr std::uint8_t kUsuario = 2;
  static constexpr std::uint8_t kPrograma = 3;
  // The reference building's list (HVAC lists only).
  static constexpr std::uint8_t kReferencia = 4;
  // Kinds that have a list in the construction library.  A list class with
  // other kinds (the HVAC lists) declares its own esTipoValido, which
  // InstanciasLista asks.
  static bool esTipoValido(std::uint8_t tipo) {
    return tipo == kEstandar || tipo == kUsuario || tipo == kPrograma;
  }

  // Name of a list made on first use: "estandar", "usuario" or "programa".
  static const char* nombrePorDefecto(std::uint8_t tipo) {
    switch (tipo) {
      case kEstandar: return "estandar";
      case kUsuario: return "usuario";
      default: return "programa";
    }
  }

  bdLibreria(const std::string& nombre, std::uint8_t tipoLista);
  ~bdLibreria() override;

  std::uint8_t dameTipoLista() const { return tipoLista; }
  // The database that owns the list (null for the lists of no database).
  GestorBD* dameGestor() const { return gestor_; }
  void ponGestor(GestorBD* gestor) { gestor_ = gestor; }

  // The list's section of a library or project file: each item's
  // escribirBDLProyecto (the concrete lists put their banner first).
  void escribirBDL(std::ostream& fichero) override;
  // Each item's escribirBDLLibreria.
  void escribirBDLLibreria(std::ostream& fichero) override;
  // Each item's engine form (items write only when marked used).
  void escribirCalculo(std::ostream& fichero) override;
  // Each item's XML element under the node.
  void escribirXML(DocumentoXML& documento, pugi::xml_node nodo) override;
  // The list's group element under the node, with every item under it
  // (database export).  The base adds nothing.
  virtual void escribirGrupoXML(DocumentoXML& documento, pugi::xml_node nodo);

  // Removes the item from the list and deletes it; null and items of other
  // lists are ignored.
  void quitarHijo(ObjetoBase* hijo) override;
  // For every item of the other list, in order: a new item of its type code
  // under a new automatic name based on the item's name, with its attributes.
  void copiarAtributosDe(ObjetoBase* origen) override;
  // "Utilizado" false on every item.
  void limpiarUtilizados() override;

  // Items of the other list whose name this list lacks are created under
  // exactly that name with the other item's attributes; the rest is left.
  virtual void anadirFaltantes(bdLibreria* otra);
  // Removes and deletes every item.
  virtual void vaciar();
  // Empties the list and, when it is the process-wide list of its kind,
  // deletes it (the next dameInstancia of that kind makes a new one).  The
  // base only empties.
  virtual void destruirInstancia();

  // The direct item of that name, or null.
  ObjetoBase* dameItem(const std::string& nombre) const;

  // While set, the list's records include its library items (LIBRARY =
  // YES), which library and project records leave out: a database file
  // must keep what it holds (GestorBD::escribirBaseDatos).
  void ponEscribirLibreria(bool si) { escribirLibreria_ = si; }
  bool escribeLibreria() const { return escribirLibreria_; }
  // Whether an item of a list is to write its record: not a library item,
  // unless its list says so.
  static bool escribeRegistro(const ObjetoBase& item);

  // The text every failed record leaves in the validation log after its
  // name.
  static constexpr const char* kNoCargado = " no se ha cargado correctamente.";

 protected:
  // Reads every record of `palabra` (a keyword such as "MATERIAL") from a
  // reader over a whole file, in file order: each record name creates an
  // item of type code `tipoItem` under exactly that name and `leer` reads
  // the item from the one-record reader.  A record that cannot be read (its
  // name is already in the list, or its record is not found) is logged in
  // the validation log as name + kNoCargado under `tipoItem`, leaves no item
  // behind, and the read goes on with the next record.
  void leerRegistros(LeerBDL* lector, const std::string& palabra, std::uint8_t tipoItem,
                     const std::function<void(ObjetoBase& item, LeerBDL& registro)>& leer);

  // The group element `etiqueta` under the node with every item's XML
  // element under it.
  void escribirGrupoXML(DocumentoXML& documento, pugi::xml_node nodo, const std::string& etiqueta);

  std::uint8_t tipoLista;

 private:
  GestorBD* gestor_ = nullptr;
  bool escribirLibreria_ = false;
};

// The lists of one list class by kind: for kind 3 the open project's (in
// its set), for each other valid kind (the class's own esTipoValido: 0, 2
// and 3 for the construction library, 4 as well for most HVAC lists) one
// for the whole process.  A process-wide list lives until its
// destruirInstancia (or to the end of the program).
template <class Lista>
class InstanciasLista {
 public:
  // The list of the kind, or null when it does not exist (or the kind has
  // no list).
  static Lista* existente(std::uint8_t tipo) {
    if (!Lista::esTipoValido(tipo)) return nullptr;
    if (tipo == bdLibreria::kPrograma) return ObjetosProyecto::actual().existente<Lista>();
    return tabla()[tipo];
  }
  // The list of the kind, made by `crear` when it does not exist yet; null
  // for a kind without a list.
  template <class Crear>
  static Lista* obtener(std::uint8_t tipo, Crear crear) {
    if (!Lista::esTipoValido(tipo)) return nullptr;
    if (tipo == bdLibreria::kPrograma) return ObjetosProyecto::actual().obtener<Lista>(crear);
    Lista*& l = tabla()[tipo];
    if (!l) l = crear();
    return l;
  }
  // Clears the entry that holds the list (a list's destructor calls it, so
  // that a list deleted some other way leaves no dangling entry).  (Taken as
  // the base, so that a base's destructor may call it after the derived
  // part is gone.)
  static void olvidar(const bdLibreria* lista, std::uint8_t tipo) {
    if (!Lista::esTipoValido(tipo)) return;
    if (tipo == bdLibreria::kPrograma) {
      ObjetosProyecto::actual().olvidar<Lista>(lista);
      return;
    }
    if (tabla()[tipo] == lista) tabla()[tipo] = nullptr;
  }
  // Deletes the list when it is the one of its kind.
  static void soltar(Lista* lista, std::uint8_t tipo) {
    if (!Lista::esTipoValido(tipo)) return;
    if (tipo == bdLibreria::kPrograma) {
      if (ObjetosProyecto::actual().existente<Lista>() == lista) ObjetosProyecto::actual().destruir<Lista>();
      return;
    }
    if (tabla()[tipo] == lista) {
      tabla()[tipo] = nullptr;
      delete lista;
    }
  }

 private:
  static std::array<Lista*, 5>& tabla() {
    static std::array<Lista*, 5> t{};
    return t;
  }
};
