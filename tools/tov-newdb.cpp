// tov-newdb PATH: writes a new database at PATH from schema.sql and sample.sql.
int main() { return 1; }
