#pragma once
// An object that owns an ordered list of children: the building, floors,
// spaces, walls, the library lists, the schedule and condition lists, the
// result nodes and the HVAC systems and equipment.
//
// Besides the children's bookkeeping it searches its whole subtree by name,
// lists the children's names for combo boxes and grids, and creates children
// by type code under a name that no object of its subtree bears (the kinds
// themselves are registered with FabricaObjetos by the folders that define
// them).
#include "core/ObjetoBase.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class Contenedor : public ObjetoBase {
 public:
  explicit Contenedor(const std::string& nombre);
  // Deletes every child in order and sets every default-name counter back
  // to 0.
  ~Contenedor() override;

  // Takes ownership; the caller adds an object once and to one container.
  void anadirHijo(ObjetoBase* hijo) override;
  // Removal, of one meaning each.  soltarHijo takes the child out and hands
  // it to the caller; null for an object that is not a child.  eliminarHijo
  // takes it out and deletes it, with what the kind deletes along with it
  // (a space, the element's own outline); nothing for an object that is not
  // a child.
  virtual std::unique_ptr<ObjetoBase> soltarHijo(ObjetoBase* hijo);
  virtual void eliminarHijo(ObjetoBase* hijo);
  // The removal the lists answer by their kind: here it gives the child
  // back to the caller (soltarHijo); the lists that own their items for good
  // delete it (eliminarHijo).
  void quitarHijo(ObjetoBase* hijo) override;
  int dameNumeroHijos() override;
  // 0 <= i < dameNumeroHijos(); any other index is a programming error.
  ObjetoBase* dameHijo(int i) override;

  // This container when its own name matches, else the first match of the
  // subtree, depth first in child order; null when none.
  ObjetoBase* buscarPorNombre(const std::string& texto) override;
  ObjetoBase* buscarPorNombreCorto(const std::string& texto) override;
  bool esNombreValido(const std::string& texto) override;

  // Name lists.  Each appends to the list it is given.
  virtual void dameNombresHijos(std::vector<std::string>& lista);
  // Names of the children whose group equals grupo.
  virtual void dameNombresHijos2(const std::string& grupo, std::vector<std::string>& lista);
  // Names of the children whose text attribute matches valor: for "Zona"
  // when valor occurs inside the child's text, otherwise when they are
  // equal.  A child that does not answer the attribute is judged on the
  // text of the child before it.
  virtual void dameNombresPorZona(const std::string& atributo, const std::string& valor,
                                  std::vector<std::string>& lista);
  // As dameNombresPorZona, but for "Zona" the child's text must occur inside
  // valor and the child's group must equal grupo.
  virtual void dameNombresPorZona2(const std::string& atributo, const std::string& valor,
                                   const std::string& grupo, std::vector<std::string>& lista);
  // Each group (dameNombresFiltrados) or long name (dameNombresFiltrados2)
  // of the children once, in order of first appearance, unless the list
  // already holds it.
  virtual void dameNombresFiltrados(std::vector<std::string>& lista);
  virtual void dameNombresFiltrados2(std::vector<std::string>& lista);
  // modo 0: every child's "Grupo"; modo 1: every child's name (nombres) or
  // "Nombre completo" (except "Hueco sin vidrio").
  void listarPorGrupo(std::vector<std::string>& lista, int modo, bool nombres);

  // Factories; each returns the name it gave the new object.
  // A polygon child named after the container ("name_n").
  virtual std::string crearDesdePoligono();
  // Automatic name from base (the container's name when empty).
  virtual std::string crearHijo(const std::string& base, std::uint8_t tipo);
  // Windows only: the given name, numbered when taken; modo goes to the
  // window's constructor.
  virtual std::string crearHijoEspecial(const std::string& nombre, std::uint8_t modo,
                                        std::uint8_t tipo);
  // The given name, or an automatic one when automatico or when it is taken.
  virtual std::string crearHijoNombre(const std::string& nombre, std::uint8_t tipo,
                                      bool automatico);
  // Result nodes under exactly the name given; texto is not used.
  virtual std::string crearResultado(const std::string& nombre, const std::string& texto,
                                     int tipo);

  // Base followed by the next number of the type code's counter; empty for
  // a code without a counter.
  std::string dameNombrePorDefecto(const std::string& base, std::uint8_t tipo);

 protected:
  // Whether a new child may not take the name: by default when an object
  // of this container's subtree bears it.  Kinds whose names must be unique
  // in a wider tree (the building's elements) look there.
  virtual bool nombreOcupado(const std::string& texto);

  std::vector<ObjetoBase*> hijos;

 private:
  // Adds a newly made object, recording its type code when its class sets
  // none.
  void anadirCreado(std::unique_ptr<ObjetoBase> objeto, std::uint8_t tipo);
};

// The first child of that kind and name of an object, in child order; null
// when none (or without the object).
template <class T>
T* hijoDeTipo(ObjetoBase* padre, const std::string& nombre) {
  if (!padre) return nullptr;
  for (int i = 0; i < padre->dameNumeroHijos(); ++i)
    if (auto* h = dynamic_cast<T*>(padre->dameHijo(i)); h && h->esNombre(nombre)) return h;
  return nullptr;
}
