# Example: steps the CIC decimation, switches the mode and reads the output rate.
cic = find(app, "CIC Фильтр: Децимация", "text")
type_into(cic, "16")
press(find(app, "CIC Фильтр: +10"))
print("CIC decimation:", text(cic))
choose(app, "Режим", 1)
print("output rate:", text(find(app, "Выходная частота", "text")))
