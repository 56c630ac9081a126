#pragma once
// The kinds that the containers' factories create, by type code.
//
// The folders that define the kinds register their constructors here when
// the program starts (the model its floors, spaces and envelope elements,
// the library its items, the HVAC layer its curves, equipment and systems,
// the results their nodes), so that the core depends on none of them and a
// program links only the kinds it uses.  Which factory may create which code
// is fixed here, whatever is registered.  Each folder offers one static
// registering function (as Poligono::registrar) that the programs call at
// start; tests register small stand-ins of their own.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class ObjetoBase;

class FabricaObjetos {
 public:
  using Constructor = std::function<std::unique_ptr<ObjetoBase>(const std::string& nombre)>;
  // The window's second constructor, with its mode byte.
  using ConstructorConModo =
      std::function<std::unique_ptr<ObjetoBase>(const std::string& nombre, std::uint8_t modo)>;

  // Registers (or replaces) the constructor of a type code.  False, and
  // nothing kept, for a code that no factory creates.
  static bool registrar(std::uint8_t tipo, Constructor constructor);
  // The constructor with a mode byte; only windows (code 4) have one.
  static bool registrarConModo(std::uint8_t tipo, ConstructorConModo constructor);
  // Result nodes, by their own codes (1, 2, 4, 56, 57, 59, 60).
  static bool registrarResultado(int tipo, Constructor constructor);
  // Forgets every registered constructor.
  static void vaciar();

  // Codes that crearHijo and crearHijoNombre create (their class exists).
  static bool creaCrearHijo(std::uint8_t tipo);
  static bool creaCrearHijoNombre(std::uint8_t tipo);
  static bool esTipoResultado(int tipo);

  // Whether this program registered the code's class.
  static bool registrado(std::uint8_t tipo);
  // A new object of the code's class, or null when the code is not
  // registered in this program.
  static std::unique_ptr<ObjetoBase> crear(std::uint8_t tipo, const std::string& nombre);
  static std::unique_ptr<ObjetoBase> crearConModo(std::uint8_t tipo, const std::string& nombre,
                                                  std::uint8_t modo);
  static std::unique_ptr<ObjetoBase> crearResultado(int tipo, const std::string& nombre);
};
