#include "core/FabricaObjetos.h"

#include "core/NombresPorDefecto.h"
#include "core/ObjetoBase.h"

#include <map>

namespace {

struct Registro {
  std::map<std::uint8_t, FabricaObjetos::Constructor> tipos;
  std::map<std::uint8_t, FabricaObjetos::ConstructorConModo> conModo;
  std::map<int, FabricaObjetos::Constructor> resultados;
};

Registro& registro() {
  static Registro r;
  return r;
}

// Every code with a counter has a class, except the two that only one of
// the general factories knows.
bool tieneClase(std::uint8_t tipo) { return NombresPorDefecto::tieneContador(tipo); }

}  // namespace

bool FabricaObjetos::creaCrearHijo(std::uint8_t tipo) {
  return tieneClase(tipo) && tipo != 38;  // the internal-gain description: by name only
}

bool FabricaObjetos::creaCrearHijoNombre(std::uint8_t tipo) {
  return tieneClase(tipo) && tipo != 83 && tipo != 84;  // second multizone kinds: automatic only
}

bool FabricaObjetos::esTipoResultado(int tipo) {
  switch (tipo) {
    case 1: case 2: case 4: case 56: case 57: case 59: case 60: return true;
    default: return false;
  }
}

bool FabricaObjetos::registrar(std::uint8_t tipo, Constructor constructor) {
  if (!tieneClase(tipo)) return false;
  registro().tipos[tipo] = std::move(constructor);
  return true;
}

bool FabricaObjetos::registrarConModo(std::uint8_t tipo, ConstructorConModo constructor) {
  if (tipo != 4) return false;
  registro().conModo[tipo] = std::move(constructor);
  return true;
}

bool FabricaObjetos::registrarResultado(int tipo, Constructor constructor) {
  if (!esTipoResultado(tipo)) return false;
  registro().resultados[tipo] = std::move(constructor);
  return true;
}

void FabricaObjetos::vaciar() {
  registro().tipos.clear();
  registro().conModo.clear();
  registro().resultados.clear();
}

bool FabricaObjetos::registrado(std::uint8_t tipo) {
  auto it = registro().tipos.find(tipo);
  return it != registro().tipos.end() && it->second;
}

std::unique_ptr<ObjetoBase> FabricaObjetos::crear(std::uint8_t tipo, const std::string& nombre) {
  auto it = registro().tipos.find(tipo);
  if (it == registro().tipos.end() || !it->second) return nullptr;
  return it->second(nombre);
}

std::unique_ptr<ObjetoBase> FabricaObjetos::crearConModo(std::uint8_t tipo,
                                                         const std::string& nombre,
                                                         std::uint8_t modo) {
  auto it = registro().conModo.find(tipo);
  if (it == registro().conModo.end() || !it->second) return nullptr;
  return it->second(nombre, modo);
}

std::unique_ptr<ObjetoBase> FabricaObjetos::crearResultado(int tipo, const std::string& nombre) {
  auto it = registro().resultados.find(tipo);
  if (it == registro().resultados.end() || !it->second) return nullptr;
  return it->second(nombre);
}
