#pragma once
// The process-wide HVAC lists: one list per class and list kind (0
// standard, filled from the equipment database; 2 user; 3 program, the
// project's own; 4 reference, the reference building's), made empty on
// first request and deleted by destruirInstancia, after which the next
// request makes a fresh empty one.
//
// A list class derives from ListaHVAC<itself> and gives
//   static const char* nombreLista(std::uint8_t tipo)
// the name of its list of each kind (null for a kind it has not); the kinds
// it has are those with a name.
#include "library/bdLibreria.h"

#include <cstdint>
#include <string>

template <class Lista>
class ListaHVAC : public bdLibreria {
 public:
  static bool esTipoValido(std::uint8_t tipo) {
    return tipo <= kReferencia && Lista::nombreLista(tipo) != nullptr;
  }
  // The list of the kind, made on first request; null for a kind the class
  // has not.
  static Lista* dameInstancia(std::uint8_t tipo) {
    return InstanciasLista<Lista>::obtener(
        tipo, [tipo] { return new Lista(Lista::nombreLista(tipo), tipo); });
  }
  // The list of the kind when it exists.
  static Lista* existente(std::uint8_t tipo) { return InstanciasLista<Lista>::existente(tipo); }

  // Empties the list and deletes it when it is the list of its kind; the
  // caller drops every pointer it holds to it.
  void destruirInstancia() override {
    vaciar();
    InstanciasLista<Lista>::soltar(static_cast<Lista*>(this), tipoLista);
  }

  ~ListaHVAC() override { InstanciasLista<Lista>::olvidar(this, tipoLista); }

 protected:
  ListaHVAC(const std::string& nombre, std::uint8_t tipo) : bdLibreria(nombre, tipo) {}
};
