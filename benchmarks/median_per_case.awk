# Reads lines "case value unit", sorted by case and then by value, and prints
# per case the median of its values and the values themselves. Set `runs`
# to the word for what each value came from ("processes", "sessions").
{ values[$1, ++count[$1]] = $2; unit[$1] = $3; if (!($1 in seen)) { seen[$1] = 1; order[++names] = $1 } }
END {
  for (n = 1; n <= names; ++n) {
    name = order[n]; c = count[name]
    median = c % 2 ? values[name, (c + 1) / 2] : (values[name, c / 2] + values[name, c / 2 + 1]) / 2
    line = ""
    for (k = 1; k <= c; ++k) line = line sprintf(" %.2f", values[name, k])
    printf "%-40s median %8.2f %s over %d %s:%s\n", name, median, unit[name], c, runs, line
  }
}
