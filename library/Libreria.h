#pragma once
// Registers the construction library with the core at program start: the
// item kinds with the object factory and the lists with GestorBD.  Every
// program that uses the library calls it once; a new item kind and its list
// add their registrar() calls here.
class Libreria {
 public:
  static void registrar();
};
