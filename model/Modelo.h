#pragma once
// Registers the building model with the core at program start: each model
// kind with the object factory under its type code.  Every program that uses
// the model calls it once (after Libreria::registrar()); a new kind adds its
// registrar() call here.
class Modelo {
 public:
  static void registrar();
};
