#include "tools/morlo/Morlo.h"

#include <exception>
#include <filesystem>
#include <system_error>
#include <new>
#include <optional>

#include <pugixml.hpp>

#include "core/DocumentoXML.h"
#include "engine/base/ParadaMotor.h"
#include "platform/EscrituraEntera.h"
#include "platform/Ficheros.h"
#include "tools/morlo/Aborto.h"
#include "tools/morlo/Clima.h"
#include "tools/morlo/Entrada.h"
#include "tools/morlo/Informe.h"
#include "tools/morlo/ResumenZonas.h"
#include "tools/morlo/Simulacion.h"

namespace morlo {

namespace {

constexpr std::uintmax_t kTamanoEntrada = std::uintmax_t{64} << 20;

// A text file (Windows-1252, CR LF) written beside its name and put in place
// once whole: a run killed meanwhile leaves the earlier file as it was.
bool escribirEntero(const std::string& ruta, const std::string& texto) {
  return plataforma::escribirEntero(
      ruta, [&](const std::string& junto) { return plataforma::escribirTexto(junto, texto); }, false);
}

// The existing file that a folder of the input and a name stand for,
// matched without regard to case.
std::string buscar(const std::string& carpeta, const std::string& nombre, const char* falta) {
  const auto f = plataforma::buscarFichero(enCarpeta(carpeta, nombre));
  if (!f) abortar(falta);
  return f->string();
}

void correr(const std::vector<std::string>& palabras, std::vector<std::string>& log) {
  std::string junto;
  for (const std::string& p : palabras) junto += (junto.empty() ? "" : " ") + p;
  const std::string ruta = sinComillas(junto);
  if (ruta.empty()) abortar("No se ha dado el fichero de entrada");
  const auto fichero = plataforma::buscarFichero(ruta);
  if (!fichero) abortar("No se encuentra el fichero de entrada");
  // Its inputs are a few hundred kilobytes: a file far beyond that is none.
  std::error_code ec;
  if (std::filesystem::is_regular_file(*fichero, ec) && std::filesystem::file_size(*fichero, ec) > kTamanoEntrada)
    abortar("El fichero de entrada es demasiado grande para una entrada de Morlo");
  pugi::xml_document documento;
  DocumentoXML xml(documento);
  if (!xml.abrir(fichero->string())) abortar("El fichero de entrada no es un XML bien formado");
  const Entrada entrada = leerEntrada(documento);
  log.push_back("Entrada: " + std::to_string(entrada.energias.size()) + " tipos de energía, " +
                std::to_string(entrada.factores.size()) + " factores de corrección, " +
                std::to_string(entrada.sistemas.size()) + " sistemas");

  std::optional<std::vector<ZonaResumen>> zonas;
  std::optional<Resultado> resultado;
  bool informe = false;
  for (const Orden& o : entrada.ordenes) {
    switch (o.tipo) {
      case Orden::Tipo::CargarZonas: {
        std::string bytes;
        const std::string r = buscar(entrada.carpetaZonas, o.argumento, "No se encuentra el resumen de zonas");
        if (!plataforma::leerBytes(r, bytes)) abortar("No se puede leer el resumen de zonas");
        zonas = leerResumen(bytes);
        log.push_back("Zonas cargadas: " + std::to_string(zonas->size()));
        break;
      }
      case Orden::Tipo::Simular: {
        if (!zonas) abortar("Se pide simular antes de cargar las zonas");
        const Localidad* localidad = nullptr;
        for (const Localidad& l : entrada.localidades)
          if (!localidad && l.nombre == o.argumento) localidad = &l;
        if (!localidad) abortar("La localidad que se pide simular no está en la entrada");
        const Clima clima = leerClima(
            buscar(entrada.carpetaMeteo, localidad->fichero, "No se encuentra el fichero meteorológico"));
        resultado = simular(entrada, *zonas, clima, log);
        log.push_back("Simulación: " + std::to_string(Clima::kHoras) + " horas, " +
                      std::to_string(resultado->sistemas.size()) + " sistemas");
        break;
      }
      case Orden::Tipo::EscribirInforme: {
        if (!resultado) abortar("Se pide el informe antes de simular");
        if (!escribirEntero(enCarpeta(entrada.carpetaSalida, o.argumento), textoInforme(entrada, *resultado)))
          abortar("No se puede escribir el informe");
        log.push_back("Informe escrito");
        informe = true;
        break;
      }
    }
  }
  if (!informe) abortar("La entrada no pide ningún informe");
}

}  // namespace

int ejecutar(const std::vector<std::string>& palabras, const std::string& rutaLog) {
  std::vector<std::string> log{"Morlo: simulación horaria de los sistemas del edificio"};
  int codigo = 0;
  try {
    correr(palabras, log);
    log.push_back("Proceso de simulación terminado");
  } catch (const Aborto& a) {
    log.push_back(kAbortado);
    log.push_back(a.texto());
    codigo = 1;
  } catch (const motor::ParadaMotor&) {
    log.push_back(kAbortado);
    log.push_back("Un lector de ficheros del motor ha parado la simulación");
    codigo = 1;
  } catch (const std::bad_alloc&) {
    log.push_back(kAbortado);
    log.push_back("No hay memoria suficiente");
    codigo = 1;
  } catch (const std::exception&) {
    // Their texts may name files: the log keeps only that there was one.
    log.push_back(kAbortado);
    log.push_back("Error inesperado del programa");
    codigo = 1;
  }
  std::string texto;
  for (const std::string& l : log) texto += l + "\n";
  if (!escribirEntero(rutaLog, texto)) return 1;
  return codigo;
}

}  // namespace morlo
