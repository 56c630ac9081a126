#include "averaging/InformePromedio.h"

#include <algorithm>

#include "averaging/Proyectos.h"
#include "core/Formato.h"
#include "core/LeerBDL.h"
#include "core/Util.h"
#include "platform/Procesos.h"
#include "report/InformeProyecto.h"
#include "report/PDF.h"

namespace {
constexpr float u = DocumentoPDFVatro::kU;
} // namespace

DocumentoPromedio::DocumentoPromedio(std::unique_ptr<PDF> pdf) : DocumentoPDFVatro(std::move(pdf)) {
  // A project's name wider than its cell is shortened to it.
  ponTextosEnteros(false);
}

void DocumentoPromedio::fuente(const char* nombre, float tamano) { fuenteTam(nombre, tamano); }

// The report's own layout: its sentences in Helvetica 12 at the indent,
// its tables framed across the width between the margins, each cell
// divided from the next, headings in Helvetica-Bold 12 centred, the other
// cells in Helvetica 12 from the left.
void DocumentoPromedio::escribirTituloPromedio() {
  fuente("Helvetica", 12);
  damePDF().show_xy("El resultado promedio de los proyectos:", dameIndentado(), dameY() - u);
  ponY(dameY() - 3 * dameAlturaLinea());
  ponYSeccion(dameY());
}

void DocumentoPromedio::escribirCumplimiento(bool cumple) {
  fuente("Helvetica", 12);
  const std::string veredicto = cumple ? "CUMPLE" : "NO CUMPLE";
  damePDF().show_xy("  El edificio descrito en este informe " + veredicto + " con la demanda", dameIndentado(),
                    dameY() - u);
  ponY(dameY() - 3 * dameAlturaLinea());
  ponYSeccion(dameY());
}

void DocumentoPromedio::escribirFilaPromedio(const std::vector<std::string>& textos,
                                             const std::vector<float>& anchos,
                                             const std::vector<std::string>& estilos) {
  fuente("Helvetica", 10);
  comprobarSaltoPagina();
  PDF& pdf = damePDF();
  const float alto = dameAlturaLinea();
  const float abajo = dameY() - 0.2f * u;
  const float izquierda = kMargen, ancho = kAncho - 2 * kMargen;
  pdf.rect(izquierda, abajo, ancho, alto);
  pdf.stroke();
  const auto negra = [&estilos](std::size_t i) { return i < estilos.size() && estilos[i] == "Black"; };
  float x = izquierda;
  for (std::size_t i = 0; i < textos.size() && i < anchos.size(); ++i) {
    const float w = anchos[i] * ancho;
    pdf.moveto(x + w, abajo);
    pdf.lineto(x + w, abajo + alto);
    pdf.stroke();
    const char* letra = negra(i) ? "Helvetica-Bold" : "Helvetica";
    // A heading wider than its cell is written smaller, whole, rather than
    // cut; a name is shortened to its cell.
    float tamano = 12;
    while (negra(i) && tamano > 8 && pdf.stringwidth(textos[i], fuenteDe(letra), tamano) > w - 4) tamano -= 0.5f;
    fuente(letra, tamano);
    escribirTextoCelda(textos[i], x, x + w, dameY(), negra(i) ? Alineacion::Centrado : Alineacion::Izquierda);
    x += w;
  }
  ponY(dameY() - alto);
  ponYSeccion(dameY());
  fuente("Helvetica", 10);
}

namespace {

// The distinct values, in order of first appearance, joined by commas.
std::string unidos(const std::vector<std::string>& textos) {
  std::vector<std::string> vistos;
  std::string t;
  for (const std::string& v : textos) {
    if (v.empty() || std::find(vistos.begin(), vistos.end(), v) != vistos.end()) continue;
    vistos.push_back(v);
    t += (t.empty() ? "" : ", ") + v;
  }
  return t;
}

}  // namespace

CabeceraPromedio cabeceraPromedio(const Proyectos& p) {
  std::vector<std::string> localidades, comunidades;
  for (int i = 0; i < p.dameNumeroProyectos(); ++i) {
    LeerBDL proyecto(p.dameCarpeta(i) + p.dameNombre(i) + ".cte");
    std::string nombre;
    if (!proyecto.dameSiguienteNombre("DESCRIPTION", nombre)) continue;
    const LeerBDL descripcion(proyecto, "DESCRIPTION", nombre);
    const auto leer = [&](const char* clave, std::vector<std::string>& destino) {
      std::string texto;
      if (descripcion.leerTexto(clave, texto) < 0) return;
      Util::quitarComillas(texto);
      destino.push_back(texto);
    };
    leer("LOCALITY", localidades);
    leer("COMMUNITY", comunidades);
  }
  const int n = p.dameNumeroProyectos();
  return {n == 1 ? "Promedio de 1 proyecto" : "Promedio de " + std::to_string(n) + " proyectos", unidos(localidades),
          unidos(comunidades)};
}

bool DocumentoPromedio::escribir(const Proyectos& p, const std::string& ruta) {
  if (!abrirRuta(ruta)) return false;
  // The page header names the average, its localities and communities.
  const CabeceraPromedio cabecera = cabeceraPromedio(p);
  ponDatosCabecera(cabecera.proyecto, cabecera.localidad, cabecera.comunidad);
  nuevaPagina();
  ponYSeccion(dameY());
  escribirTituloPromedio();
  escribirFilaPromedio({"Proyecto", "Multiplicador"}, {0.75f, 0.25f}, {"Black", "Black"});
  for (int i = 0; i < p.dameNumeroProyectos(); ++i)
    escribirFilaPromedio({p.dameNombre(i), std::to_string(p.dameMultiplicador(i))}, {0.75f, 0.25f}, {"", ""});
  escribirCumplimiento(p.cumple());
  const auto decimal = [](float v) { return Formato::decimales(v, 1); };
  escribirFilaPromedio({"", "Calefacción", "Refrigeración"}, {0.6f, 0.2f, 0.2f}, {"", "Black", "Black"});
  escribirFilaPromedio({"% de la demanda de Referencia", decimal(p.damePorcentajeCalefaccion()),
                        decimal(p.damePorcentajeRefrigeracion())},
                       {0.6f, 0.2f, 0.2f}, {"Black", "", ""});
  escribirFilaPromedio({"Proporción relativa calefacción refrigeración", decimal(p.dameProporcionCalefaccion()),
                        decimal(p.dameProporcionRefrigeracion())},
                       {0.6f, 0.2f, 0.2f}, {"Black", "", ""});
  finPagina();
  return cerrar();
}

bool escribirInformePromedio(const Proyectos& proyectos, const std::string& ruta) {
  DocumentoPromedio documento;
  if (!documento.escribir(proyectos, ruta)) return false;
  // Without a viewer the user is told where the report is.
  InformeProyecto::abrirDocumento(ruta);
  return true;
}
