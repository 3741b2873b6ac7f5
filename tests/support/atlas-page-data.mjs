// An atlas page's data read from its file as the page reads it: the two
// data holders unpacked (gzip and base64 in a file the reader wrote, JSON
// text in the web edition's page once its held texts are put back into
// it), the cells' JSON Lines as "cells".
import { gunzipSync } from "node:zlib";

function holderText(html, id) {
  const holder = html.indexOf(`id="${id}"`);
  const packing = html.slice(holder).match(/data-packing="([^"]*)"/)[1];
  const start = html.indexOf(">", holder) + 1;
  const text = html.slice(start, html.indexOf("</script>", start));
  return packing === "gzip-base64" ? gunzipSync(Buffer.from(text, "base64")).toString("utf8") : text;
}

// The page with its data holders emptied: the page around its data.
export const pageAroundData = (html) =>
  html.replace(/(<script type="text\/plain" id="atlas-(?:data|cells)" data-packing=")[^"]*(">)[^<]*/g, "$1$2");

export function pageDataOf(html) {
  const data = JSON.parse(holderText(html, "atlas-data"));
  data.cells = holderText(html, "atlas-cells").split("\n").filter(Boolean).map((line) => JSON.parse(line));
  return data;
}

// The web edition's atlas as one page: its bytes, with the texts it holds
// apart (by holder: { size, bytes(from, to) }) put into their holders.
export function pageWithHeldData(pageBytes, held) {
  const decoder = new TextDecoder();
  return decoder.decode(pageBytes).replace(/(<script type="text\/plain" id="(atlas-data|atlas-cells)"[^>]*>)/g,
    (opening, tag, id) => opening + decoder.decode(held[id].bytes(0, held[id].size)));
}
