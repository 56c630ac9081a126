#include "engine/input/Vocabulario.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string_view>
#include <vector>

#include "core/Vocabulario.h"
#include "engine/base/ParadaMotor.h"
#include "engine/input/LeerBDL.h"
#include "engine/input/ListaSchedule.h"
#include "platform/Numeros.h"

namespace motor {

void comprobarVocabulario(const std::string& texto, const std::string& ruta, bool defectos) {
  const auto hallados =
      vocabulario::revisar(texto, defectos ? vocabulario::Lector::Defectos : vocabulario::Lector::Motor, 1);
  if (!hallados.empty()) parar(3, vocabulario::mensajeMotor(hallados.front(), ruta));
}

namespace {

std::string_view recortar(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

bool esNumeroSolo(std::string_view s) {
  double v = 0.0;
  return plataforma::convertirDecimalC(std::string(s), v);
}

// Every value of the text under a key that quiere(tipo, clave) takes:
// mirar(registro, tipo, clave, valor, linea) with the record's name (its
// quotes kept, or "SET-DEFAULT FOR <kind>"; empty outside records), its kind
// and the line the value starts on.  A list "( a, b, ... )", which may run on over lines,
// comes as the text inside its parentheses.
template <class Quiere, class Mirar>
void recorrerValores(const std::string& texto, const Quiere& quiere, const Mirar& mirar) {
  std::string_view resto = texto;
  std::size_t numero = 0;
  std::string registro;
  std::string tipo;  // the record's kind
  while (!resto.empty()) {
    std::size_t fin = resto.find('\n');
    std::string_view linea = recortar(resto.substr(0, fin));
    resto = fin == std::string_view::npos ? std::string_view() : resto.substr(fin + 1);
    ++numero;
    if (linea.empty() || linea.front() == '$') continue;
    if (linea.substr(0, 2) == "..") {
      registro.clear();
      tipo.clear();
      continue;
    }
    if (linea.substr(0, 16) == "SET-DEFAULT FOR ") {
      registro = std::string(linea);
      tipo = std::string(recortar(linea.substr(16)));
      continue;
    }
    const std::size_t igual = linea.find('=');
    if (igual == std::string_view::npos) continue;
    const std::string_view clave = recortar(linea.substr(0, igual));
    // A quoted key of a partition coefficient (a material's name) is none
    // of a record's heads: its value is a number.
    const bool claveEntreComillas = tipo == "PARTITION-COEFFICIENT" && esNumeroSolo(recortar(linea.substr(igual + 1)));
    if (clave.size() >= 2 && clave.front() == '"' && clave.back() == '"' && !claveEntreComillas) {
      registro = std::string(clave);
      tipo = std::string(recortar(linea.substr(igual + 1)));
      continue;
    }
    if (!quiere(tipo, clave)) continue;
    std::string valor(recortar(linea.substr(igual + 1)));
    const std::size_t primera = numero;
    if (!valor.empty() && valor.front() == '(') {
      while (valor.find(')') == std::string::npos && !resto.empty()) {
        fin = resto.find('\n');
        valor += " ";
        valor += recortar(resto.substr(0, fin));
        resto = fin == std::string_view::npos ? std::string_view() : resto.substr(fin + 1);
        ++numero;
      }
      const std::size_t cierre = valor.find(')');
      valor = valor.substr(1, cierre == std::string::npos ? std::string::npos : cierre - 1);
    }
    mirar(registro, tipo, clave, valor, primera);
  }
}

}  // namespace

void comprobarValores(const std::string& texto, const std::string& ruta, clavesMotor::Fichero fichero) {
  recorrerValores(
      texto,
      [fichero](std::string_view tipo, std::string_view clave) {
        return clavesMotor::buscar(fichero, tipo, clave) != nullptr;
      },
      [&](const std::string& registro, const std::string& tipo, std::string_view clave, const std::string& valor,
          std::size_t linea) {
        const clavesMotor::Clave* c = clavesMotor::buscar(fichero, tipo, clave);
        if (!c) return;
        const std::vector<std::string> items = c->lista ? LeerBDL::itemsDeLista(valor) : std::vector<std::string>{valor};
        for (const std::string& bruto : items) {
          const std::string item(recortar(bruto));
          double v = 0.0;
          // "&d" repeats a list's value; what is no plain number is left to the
          // readers, which refuse it.
          if (item == "&d" || item == "&D" || !plataforma::convertirDecimalC(item, v)) continue;
          if (clavesMotor::admite(*c, v)) continue;
          parar(3, (registro.empty() ? std::string() : registro + " ") + std::string(clave) +
                       clavesMotor::textoFuera(*c, v) + " en la línea " + std::to_string(linea) + " de " + ruta);
        }
      });
}

void comprobarNombres(const std::string& texto, const std::string& ruta) {
  // The kinds looked up together, under the name of their group.
  const auto grupo = [](std::string_view tipo) -> std::string_view {
    for (std::string_view muro : {"EXTERIOR-WALL", "INTERIOR-WALL", "ROOF", "UNDERGROUND-WALL", "TROMBE-WALL", "COOL-PANEL"})
      if (tipo == muro) return "cerramientos";
    for (std::string_view sombra : {"BUILDING-SHADE", "FIXED-SHADE", "BLOCK-SHADE"})
      if (tipo == sombra) return "sombras";
    return tipo;
  };
  // The building's parts, which the building counts and reads one by one: a
  // second record of a name is one part more, even a copy.  The other kinds
  // are definitions looked up by their name, which the main program writes
  // again where they are used (a wall's construction after each wall): a
  // copy is the same record, one with other values a second one.
  const auto esParte = [](std::string_view g) {
    for (std::string_view t : {"FLOOR", "SPACE", "cerramientos", "WINDOW", "sombras", "POLYGON", "VIRTUAL-SURFACE"})
      if (g == t) return true;
    return false;
  };
  struct Visto {
    std::string tipo;
    std::size_t linea;
    std::string texto;  // its lines, without indentation, blank lines or comments
  };
  std::map<std::pair<std::string, std::string>, Visto> vistos;  // (group, name) -> first record
  // A record's head: its quoted name and its kind, a word of capitals (a
  // material named in a partition coefficient is given a number).
  const auto esTipo = [](std::string_view t) {
    if (t.empty() || !(t.front() >= 'A' && t.front() <= 'Z')) return false;
    for (char c : t)
      if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-')) return false;
    return true;
  };
  // The record being read: its key in vistos, its head's line and its text.
  std::pair<std::string, std::string> actual;
  Visto registro;
  bool dentro = false;
  const auto cerrar = [&] {
    if (!dentro) return;
    dentro = false;
    const auto [hallado, nuevo] = vistos.emplace(actual, registro);
    if (nuevo || (!esParte(actual.first) && hallado->second.texto == registro.texto)) return;
    parar(3, "Registro repetido: el nombre " + actual.second + " se repite" +
                 (esParte(actual.first) ? "" : " con otros valores") + " (" + hallado->second.tipo + " en la línea " +
                 std::to_string(hallado->second.linea) + " y " + registro.tipo + " en la línea " +
                 std::to_string(registro.linea) + " de " + ruta + ")");
  };
  std::string_view resto = texto;
  std::size_t numero = 0;
  while (!resto.empty()) {
    const std::size_t fin = resto.find('\n');
    const std::string_view linea = recortar(resto.substr(0, fin));
    resto = fin == std::string_view::npos ? std::string_view() : resto.substr(fin + 1);
    ++numero;
    if (linea.empty() || linea.front() == '$') continue;
    if (linea.substr(0, 2) == "..") {
      cerrar();
      continue;
    }
    std::string_view nombre, tipo;
    if (linea.front() == '"') {
      const std::size_t cierre = linea.find('"', 1);
      const std::string_view tras = cierre == std::string_view::npos ? std::string_view() : recortar(linea.substr(cierre + 1));
      if (!tras.empty() && tras.front() == '=' && esTipo(recortar(tras.substr(1)))) {
        nombre = linea.substr(0, cierre + 1);
        tipo = recortar(tras.substr(1));
      }
    }
    if (!tipo.empty()) {
      cerrar();  // a record left open ends where the next one starts
      actual = {std::string(grupo(tipo)), std::string(nombre)};
      registro = Visto{std::string(tipo), numero, {}};
      dentro = true;
    } else if (dentro) {
      registro.texto.append(linea).push_back('\n');
    }
  }
  cerrar();
}

void comprobarHorariosAnuales(const std::string& texto, const std::string& ruta) {
  recorrerValores(
      texto,
      [](std::string_view tipo, std::string_view clave) {
        return tipo == "SCHEDULE-PD" && (clave == "MONTH" || clave == "DAY" || clave == "WEEK-SCHEDULES");
      },
      [&ruta](const std::string& registro, const std::string&, std::string_view clave, const std::string& valor,
              std::size_t linea) {
        const auto donde = [&] { return " en la línea " + std::to_string(linea) + " de " + ruta; };
        const auto contar = [&](std::size_t entradas) {
          if (entradas > static_cast<std::size_t>(ListaSchedule::maxPeriodos))
            parar(3, ListaSchedule::listaLarga(registro, std::string(clave), entradas) + donde());
        };
        if (clave == "WEEK-SCHEDULES") {
          // The names in their quotes, as the reader takes them.
          contar(static_cast<std::size_t>(std::count(valor.begin(), valor.end(), '"')) / 2);
          return;
        }
        // Split as the schedules' reader splits it (a decimal comma, "0,5",
        // stays in its item, which the reader refuses), each item taken as
        // the reader takes it, as a float.
        const bool mes = clave == "MONTH";
        const std::vector<std::string> items = LeerBDL::itemsDeLista(valor);
        contar(items.size());
        for (const std::string& item : items) {
          double v = 0.0;
          if (!plataforma::convertirDecimalC(item, v) || ListaSchedule::esFechaFin(mes, static_cast<float>(v))) continue;
          parar(3, ListaSchedule::fechaFuera(registro, mes, static_cast<float>(v)) + donde());
        }
      });
}

} // namespace motor
