#pragma once
// The objects of one project that the program reaches through their kind's
// dameInstancia: the building, its lists, the change flags, the validation
// log, the project's library database and lists.  One object of each kind,
// owned by the set, made on first use.
//
// One set is current, and every dameInstancia answers from it: the open
// project (project/Proyecto.h) owns its set and makes it current.  Before
// any project is made current the process's own set serves, so code that
// runs without a project (a folder's tests, the other programs) finds its
// objects as before.  What is not the project's (folders, messages,
// language, edition, the library's standard lists) stays process-wide.
#include <cstddef>
#include <vector>

class ObjetosProyecto {
 public:
  ObjetosProyecto() = default;
  // Deletes every object, the last made first.
  ~ObjetosProyecto();
  ObjetosProyecto(const ObjetosProyecto&) = delete;
  ObjetosProyecto& operator=(const ObjetosProyecto&) = delete;

  // The current set.
  static ObjetosProyecto& actual();
  // The process's own set (current while no other is).
  static ObjetosProyecto& propio();
  // Makes the set current; null makes the process's own current again.
  static void ponActual(ObjetosProyecto* objetos);

  // The object of the kind, or null.
  template <class T>
  T* existente() const {
    const Objeto* o = buscar(clave<T>());
    return o ? static_cast<T*>(o->objeto) : nullptr;
  }
  // The object of the kind, made by `crear` (which returns a new T) when
  // the set has none.
  template <class T, class Crear>
  T* obtener(Crear crear) {
    if (T* o = existente<T>()) return o;
    T* nuevo = crear();
    anadir(clave<T>(), nuevo, [](void* p) { delete static_cast<T*>(p); });
    return nuevo;
  }
  // Deletes the object of the kind, when there is one.
  template <class T>
  void destruir() {
    destruir(clave<T>());
  }
  // The object is going (its destructor calls this): the set lets go of it
  // without deleting it.  Another object, or one of another set, is left.
  template <class T>
  void olvidar(const void* objeto) {
    olvidar(clave<T>(), objeto);
  }
  // Deletes every object, the last made first (an object that a destructor
  // makes meanwhile goes too).
  void vaciar();
  bool vacio() const { return objetos_.empty(); }

 private:
  using Clave = const void*;
  struct Objeto {
    Clave clave;
    void* objeto;
    void (*borrar)(void*);
  };
  // One address per kind.
  template <class T>
  static Clave clave() {
    static const char c = 0;
    return &c;
  }
  const Objeto* buscar(Clave clave) const;
  void anadir(Clave clave, void* objeto, void (*borrar)(void*));
  void destruir(Clave clave);
  void olvidar(Clave clave, const void* objeto);

  std::vector<Objeto> objetos_;
};
