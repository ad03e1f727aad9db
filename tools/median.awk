# The median of numbers, for the measuring scripts: median(LIST) of a list separated by
# spaces, the mean of the two middle values when the count is even. Load it before the
# program that calls it:  awk -f tools/median.awk -e '...'
# Without a program of its own it prints the median of the first column of its input.
function median(liste,   n, v, i, j, t) {
    n = split(liste, v, " ")
    for (i = 2; i <= n; ++i) for (j = i; j > 1 && v[j - 1] + 0 > v[j] + 0; --j) { t = v[j]; v[j] = v[j - 1]; v[j - 1] = t }
    return n % 2 ? v[(n + 1) / 2] : (v[n / 2] + v[n / 2 + 1]) / 2
}
