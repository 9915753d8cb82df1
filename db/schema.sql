-- Tessamere database schema: every table, index and saved query of "TOV.mdb" (an SQLite 3
-- file; SQLite 3.39 or later). tov-newdb runs this file, then sample.sql, in one transaction
-- and puts the file in WAL journal mode; the tests build their databases from it as well.
--
-- Keys
--   A generated key is INTEGER PRIMARY KEY AUTOINCREMENT, so that a deleted key is never handed
--   out again: pointer files and project links keep naming keys after their rows are gone.
--   Code tables whose keys the program tests (data sources, intake types, estimators, months,
--   diet types, factors, population-size categories, activities) have a plain INTEGER PRIMARY
--   KEY filled with fixed codes. A table without a key of its own has a surrogate key, so that
--   every row keeps a stable identity and "the first row" is the first one added.
--
-- Column types
--   The declared type tells the data layer what a column holds (it reads it back through
--   sqlite3_column_decltype):
--     INTEGER    keys, codes, counts
--     REAL       measured, fractional and rate values (so that "/" never divides integers)
--     TEXT       text; COLLATE NOCASE, because text compares and sorts without regard to case
--     BOOLEAN    Yes/No stored as 0 or 1 (True is 1, so "= True" matches; readers take any
--                nonzero value as true)
--     DATE       a date, ISO text 'YYYY-MM-DD'
--     DATETIME   a date and time, ISO text 'YYYY-MM-DD HH:MM:SS'
--     (none)     values imported as they were, whatever their type
--   The tables are not STRICT: a STRICT table accepts only INT, INTEGER, REAL, TEXT, BLOB and ANY
--   as type names, which would hide the Boolean and date columns among the integers and texts.
--   Instead every INTEGER, REAL, BOOLEAN, DATE and DATETIME column carries a CHECK that refuses a
--   value the column cannot hold, after SQLite has converted well-formed number text ('.5' into
--   0.5, '75' into 75): text such as '', 'not found' or '0,5' in a number column, 0.5 in a whole-
--   number column, -1 or 2 in a Boolean, '2024-02-30' or '2024-2-3' in a date. DATE and DATETIME
--   columns both accept either ISO form; the declared type says which one the program writes.
--   Every CHECK in this file is such a type check: a failed CHECK (SQLITE_CONSTRAINT_CHECK) always
--   means "Data type conversion error.".
--
-- NULL and defaults
--   Text columns have no default: an empty value is NULL, which readers show as "not found" or
--   replace with a default text. Numeric columns that the program leaves out when it adds a
--   wildlife, intake or diet-item row, and whose readers cannot take NULL, default to 0 as new
--   Number fields always did (the conversion factors of an intake row default to 1). Reference
--   rows added empty keep NULL: new species, weight, diet and diet-item rows get no data source,
--   so they open read-only until the user picks one.
--   Every NOT NULL column has a default too: a new row is written as soon as it is started, so
--   that its key can be read before its values are set (the values follow in the same edit).
--
-- Links
--   No FOREIGN KEY clauses: key columns hold 0 for "none", a deleted project leaves its links, and
--   a weight can be added before its species is chosen. Plain indexes serve the joins instead.
--   Unique keys refuse a second identical link or row (SQLITE_CONSTRAINT_PRIMARYKEY or _UNIQUE,
--   reported as "duplicate value" 3022).
--
-- Column names
--   Several statements select t1.*, t2.* and read columns by bare name, so tblWildlife shares no
--   column name with tblIntakeTOV or tblScenario other than ScenarioID, and surrogate keys have
--   names of their own. Spelling quirks (Acitivity_class, TrophiclevelDS) are the real names.

-- Life stages offered for a kingdom in the classification picker.
CREATE TABLE jKingdomLifestage (
    KingdomID   INTEGER NOT NULL DEFAULT 0 CHECK (typeof(KingdomID) = 'integer'),
    LifeStageID INTEGER NOT NULL DEFAULT 0 CHECK (typeof(LifeStageID) = 'integer'),
    PRIMARY KEY (KingdomID, LifeStageID)
);

-- Food components offered for a kingdom in the classification picker.
CREATE TABLE jtblKingdomComponent (
    KingdomID   INTEGER NOT NULL DEFAULT 0 CHECK (typeof(KingdomID) = 'integer'),
    ComponentID INTEGER NOT NULL DEFAULT 0 CHECK (typeof(ComponentID) = 'integer'),
    PRIMARY KEY (KingdomID, ComponentID)
);

-- Links projects and scenarios; a scenario may belong to several projects.
-- A second identical link is refused by the key. Links of a deleted project stay (keys are never reused).
CREATE TABLE jtblProjectScenario (
    ProjectID  INTEGER NOT NULL DEFAULT 0 CHECK (typeof(ProjectID) = 'integer'),
    ScenarioID INTEGER NOT NULL DEFAULT 0 CHECK (typeof(ScenarioID) = 'integer'),
    PRIMARY KEY (ProjectID, ScenarioID)
);

-- Bibliographic sources of a species with four topic flags; a pair is linked once.
CREATE TABLE jtblSpeciesReference (
    SpeciesID      INTEGER NOT NULL DEFAULT 0 CHECK (typeof(SpeciesID) = 'integer'),
    ReferenceID    INTEGER NOT NULL DEFAULT 0 CHECK (typeof(ReferenceID) = 'integer'),
    IsDistribution BOOLEAN NOT NULL DEFAULT 0 CHECK (IsDistribution IN (0,1)),
    IsHabitat      BOOLEAN NOT NULL DEFAULT 0 CHECK (IsHabitat IN (0,1)),
    IsDiet         BOOLEAN NOT NULL DEFAULT 0 CHECK (IsDiet IN (0,1)),
    IsRelated      BOOLEAN NOT NULL DEFAULT 0 CHECK (IsRelated IN (0,1)),
    PRIMARY KEY (SpeciesID, ReferenceID)
);

-- Kinds of seasonal activity (life history, read only).
CREATE TABLE tblActivity (
    ACTIVITY_ID     INTEGER PRIMARY KEY,
    Activity_type   TEXT COLLATE NOCASE,
    Acitivity_class TEXT COLLATE NOCASE  -- spelt so in every query
);

-- Assimilation efficiency of a consumer group eating a food (percent).
CREATE TABLE tblAE (
    AEID            INTEGER PRIMARY KEY AUTOINCREMENT,
    ConsumerName    TEXT COLLATE NOCASE,
    ConsumerGenus   TEXT COLLATE NOCASE,
    ConsumerSpecies TEXT COLLATE NOCASE,
    TaxonID         INTEGER CHECK (typeof(TaxonID) IN ('integer','null')),
    FoodName        TEXT COLLATE NOCASE,
    FoodGenus       TEXT COLLATE NOCASE,
    FoodSpecies     TEXT COLLATE NOCASE,
    FoodGroupID     INTEGER CHECK (typeof(FoodGroupID) IN ('integer','null')),
    Comments        TEXT COLLATE NOCASE,
    DataSourceID    INTEGER CHECK (typeof(DataSourceID) IN ('integer','null')),
    ReferenceID     INTEGER CHECK (typeof(ReferenceID) IN ('integer','null')),
    Mean            REAL CHECK (typeof(Mean) IN ('real','null')),
    Min             REAL CHECK (typeof(Min) IN ('real','null')),
    Max             REAL CHECK (typeof(Max) IN ('real','null')),
    VarValue        REAL CHECK (typeof(VarValue) IN ('real','null')),
    Sample          INTEGER CHECK (typeof(Sample) IN ('integer','null')),
    VarianceTypeID  INTEGER CHECK (typeof(VarianceTypeID) IN ('integer','null')),
    KingdomID       INTEGER CHECK (typeof(KingdomID) IN ('integer','null')),
    SubkingdomID    INTEGER CHECK (typeof(SubkingdomID) IN ('integer','null')),
    PhylumID        INTEGER CHECK (typeof(PhylumID) IN ('integer','null')),
    ClassID         INTEGER CHECK (typeof(ClassID) IN ('integer','null')),
    OrderID         INTEGER CHECK (typeof(OrderID) IN ('integer','null')),
    FamilyID        INTEGER CHECK (typeof(FamilyID) IN ('integer','null')),
    LifestageID     INTEGER CHECK (typeof(LifestageID) IN ('integer','null')),
    ComponentID     INTEGER CHECK (typeof(ComponentID) IN ('integer','null'))
);

-- Species groups of the allometric intake models; a name exists once, whatever its case.
CREATE TABLE tblCategory (
    CategoryID  INTEGER PRIMARY KEY AUTOINCREMENT,
    Description TEXT COLLATE NOCASE UNIQUE
);

-- Taxonomy: class.
CREATE TABLE tblClass (
    ClassID     INTEGER PRIMARY KEY AUTOINCREMENT,
    PhylumID    INTEGER CHECK (typeof(PhylumID) IN ('integer','null')),
    Name        TEXT COLLATE NOCASE,
    Description TEXT COLLATE NOCASE
);

-- Default comment headings of each user, in the order they were added.
CREATE TABLE tblComments (
    CommentID INTEGER PRIMARY KEY AUTOINCREMENT,
    UserID    INTEGER NOT NULL DEFAULT 0 CHECK (typeof(UserID) = 'integer'),
    Comment   TEXT COLLATE NOCASE
);

-- Part of a food item (whole body, seeds ...).
CREATE TABLE tblComponent (
    ComponentID INTEGER PRIMARY KEY AUTOINCREMENT,
    Description TEXT COLLATE NOCASE
);

-- Data-source codes: description, colour (Windows &H00BBGGRR) and lock flag.
-- Every code stored in a DataSourceID column needs a row here.
CREATE TABLE tblDataSource (
    DataSourceID INTEGER PRIMARY KEY,
    Description  TEXT NOT NULL DEFAULT '' COLLATE NOCASE,
    ForeColor    INTEGER NOT NULL DEFAULT 0 CHECK (typeof(ForeColor) = 'integer'),  -- a missing colour stops the colouring of a section
    IsLocked     BOOLEAN NOT NULL DEFAULT 0 CHECK (IsLocked IN (0,1))
);

-- Means of investigation of a reference diet.
CREATE TABLE tblDataType (
    DataTypeID  INTEGER PRIMARY KEY AUTOINCREMENT,
    Description TEXT COLLATE NOCASE
);

-- Property names with their units.
CREATE TABLE tblDescriptor (
    DescriptorID  INTEGER PRIMARY KEY AUTOINCREMENT,
    fldDescriptor TEXT COLLATE NOCASE,
    fldUnits      TEXT COLLATE NOCASE
);

-- Reference diet studies of a species.
CREATE TABLE tblDiet (
    DietID             INTEGER PRIMARY KEY AUTOINCREMENT,
    fldDiet_ID,  -- untyped: kept as stored
    SpeciesID          INTEGER CHECK (typeof(SpeciesID) IN ('integer','null')),
    DataTypeID         INTEGER CHECK (typeof(DataTypeID) IN ('integer','null')),
    DietTypeID         INTEGER CHECK (typeof(DietTypeID) IN ('integer','null')),
    DataSourceID       INTEGER CHECK (typeof(DataSourceID) IN ('integer','null')),  -- no default: a new row stays read-only until a source is chosen
    MeasureTermID      INTEGER CHECK (typeof(MeasureTermID) IN ('integer','null')),
    MaterialAnalyzedID INTEGER CHECK (typeof(MaterialAnalyzedID) IN ('integer','null')),
    AnalysisNotes      TEXT COLLATE NOCASE,
    CollectionNotes    TEXT COLLATE NOCASE,
    StateProvinceID    INTEGER CHECK (typeof(StateProvinceID) IN ('integer','null')),
    Region             TEXT COLLATE NOCASE,
    Location           TEXT COLLATE NOCASE,
    Latitude           TEXT COLLATE NOCASE,
    Longitude          TEXT COLLATE NOCASE,
    BegMonthID         INTEGER CHECK (typeof(BegMonthID) IN ('integer','null')),
    EndMonthID         INTEGER CHECK (typeof(EndMonthID) IN ('integer','null')),
    LifestageID        INTEGER CHECK (typeof(LifestageID) IN ('integer','null')),
    GenderID           INTEGER CHECK (typeof(GenderID) IN ('integer','null')),
    HabitatTypeID      INTEGER CHECK (typeof(HabitatTypeID) IN ('integer','null')),
    ReferenceID        INTEGER CHECK (typeof(ReferenceID) IN ('integer','null'))
);

-- Items of a reference diet.
CREATE TABLE tblDietItem (
    DietItemID        INTEGER PRIMARY KEY AUTOINCREMENT,
    DietID            INTEGER CHECK (typeof(DietID) IN ('integer','null')),
    ScenarioID        INTEGER CHECK (typeof(ScenarioID) IN ('integer','null')),  -- kept nullable: not meaningful for reference items
    Name              TEXT COLLATE NOCASE,
    WetValue          REAL CHECK (typeof(WetValue) IN ('real','null')),
    DryValue          REAL CHECK (typeof(DryValue) IN ('real','null')),
    Dry_Proportion    REAL DEFAULT 0 CHECK (typeof(Dry_Proportion) IN ('real','null')),
    Wet_Proportion    REAL DEFAULT 0 CHECK (typeof(Wet_Proportion) IN ('real','null')),
    Sample            INTEGER CHECK (typeof(Sample) IN ('integer','null')),
    WaterConversionID INTEGER CHECK (typeof(WaterConversionID) IN ('integer','null')),
    WaterPercent      REAL CHECK (typeof(WaterPercent) IN ('real','null')),
    WaterPercentDS    INTEGER CHECK (typeof(WaterPercentDS) IN ('integer','null')),
    TrophicLevelID    INTEGER CHECK (typeof(TrophicLevelID) IN ('integer','null')),
    TrophicLevel      REAL CHECK (typeof(TrophicLevel) IN ('real','null')),
    TrophiclevelDS    INTEGER CHECK (typeof(TrophiclevelDS) IN ('integer','null')),
    AEID              INTEGER CHECK (typeof(AEID) IN ('integer','null')),
    GrossEnergyID     INTEGER CHECK (typeof(GrossEnergyID) IN ('integer','null')),
    KingdomID         INTEGER CHECK (typeof(KingdomID) IN ('integer','null')),
    SubkingdomID      INTEGER CHECK (typeof(SubkingdomID) IN ('integer','null')),
    PhylumID          INTEGER CHECK (typeof(PhylumID) IN ('integer','null')),
    ClassID           INTEGER CHECK (typeof(ClassID) IN ('integer','null')),
    OrderID           INTEGER CHECK (typeof(OrderID) IN ('integer','null')),
    FamilyID          INTEGER CHECK (typeof(FamilyID) IN ('integer','null')),
    DataSourceID      INTEGER CHECK (typeof(DataSourceID) IN ('integer','null')),  -- no default: a new row stays read-only until a source is chosen
    ComponentID       INTEGER CHECK (typeof(ComponentID) IN ('integer','null')),
    LifestageID       INTEGER CHECK (typeof(LifestageID) IN ('integer','null')),
    Genus             TEXT COLLATE NOCASE,
    Species           TEXT COLLATE NOCASE,
    N_Unit,  -- untyped: free text or value
    Comments          TEXT COLLATE NOCASE,
    Bio_Availability  -- untyped: free text or value
);

-- Basis of a diet: 0 dry weight, 1 wet weight (matches tblWildlife.DietType).
CREATE TABLE tblDietType (
    DietTypeID  INTEGER PRIMARY KEY,
    Description TEXT COLLATE NOCASE
);

-- Estimators of a body weight or intake rate (fixed codes 1-6).
CREATE TABLE tblEstimator (
    EstimatorID INTEGER PRIMARY KEY,
    Description TEXT COLLATE NOCASE
);

-- Kinds of life-history measurement (fixed codes).
CREATE TABLE tblFactor (
    FactorID    INTEGER PRIMARY KEY,
    description TEXT COLLATE NOCASE
);

-- Taxonomy: family.
CREATE TABLE tblFamily (
    FamilyID    INTEGER PRIMARY KEY AUTOINCREMENT,
    OrderID     INTEGER CHECK (typeof(OrderID) IN ('integer','null')),
    Name        TEXT COLLATE NOCASE,
    Description TEXT COLLATE NOCASE
);

-- Food groups.
CREATE TABLE tblFoodGroup (
    FoodGroupID INTEGER PRIMARY KEY AUTOINCREMENT,
    Description TEXT COLLATE NOCASE
);

-- Genders (fixed codes 1 both, 4 male, 5 female, 6 unknown).
CREATE TABLE tblGender (
    GenderID    INTEGER PRIMARY KEY AUTOINCREMENT,
    Description TEXT COLLATE NOCASE
);

-- Gross energy of a food item, wet and dry (kcal/g), with its moisture.
CREATE TABLE tblGrossEnergy (
    GrossEnergyID     INTEGER PRIMARY KEY AUTOINCREMENT,
    Item              TEXT COLLATE NOCASE,
    Comments          TEXT COLLATE NOCASE,
    DataSourceID      INTEGER CHECK (typeof(DataSourceID) IN ('integer','null')),
    ReferenceID       INTEGER CHECK (typeof(ReferenceID) IN ('integer','null')),
    WET_WT_KCALG      REAL CHECK (typeof(WET_WT_KCALG) IN ('real','null')),
    Min_W             REAL CHECK (typeof(Min_W) IN ('real','null')),
    Max_W             REAL CHECK (typeof(Max_W) IN ('real','null')),
    Variance_ww       REAL CHECK (typeof(Variance_ww) IN ('real','null')),
    DRY_WT_KCALG      REAL CHECK (typeof(DRY_WT_KCALG) IN ('real','null')),
    Min_D             REAL CHECK (typeof(Min_D) IN ('real','null')),
    Max_D             REAL CHECK (typeof(Max_D) IN ('real','null')),
    Variance_dw       REAL CHECK (typeof(Variance_dw) IN ('real','null')),
    Sample            INTEGER CHECK (typeof(Sample) IN ('integer','null')),
    VarianceTypeID    INTEGER CHECK (typeof(VarianceTypeID) IN ('integer','null')),
    WaterConversionID INTEGER CHECK (typeof(WaterConversionID) IN ('integer','null')),
    WaterPercent      REAL CHECK (typeof(WaterPercent) IN ('real','null')),
    WaterPercentDS    INTEGER CHECK (typeof(WaterPercentDS) IN ('integer','null')),
    FoodGroupID       INTEGER CHECK (typeof(FoodGroupID) IN ('integer','null')),
    KingdomID         INTEGER CHECK (typeof(KingdomID) IN ('integer','null')),
    SubkingdomID      INTEGER CHECK (typeof(SubkingdomID) IN ('integer','null')),
    PhylumID          INTEGER CHECK (typeof(PhylumID) IN ('integer','null')),
    ClassID           INTEGER CHECK (typeof(ClassID) IN ('integer','null')),
    OrderID           INTEGER CHECK (typeof(OrderID) IN ('integer','null')),
    FamilyID          INTEGER CHECK (typeof(FamilyID) IN ('integer','null')),
    LifestageID       INTEGER CHECK (typeof(LifestageID) IN ('integer','null')),
    ComponentID       INTEGER CHECK (typeof(ComponentID) IN ('integer','null'))
);

-- Habitat types; List holds the words the life-history search offers (NULL = not offered).
CREATE TABLE tblHabitatType (
    HabitatTypeID INTEGER PRIMARY KEY AUTOINCREMENT,
    Type          TEXT COLLATE NOCASE,
    Description   TEXT COLLATE NOCASE,
    List          TEXT COLLATE NOCASE
);

-- Measured intake rates of a species.
CREATE TABLE tblIntakeMeasured (
    IntakeMeasuredID INTEGER PRIMARY KEY AUTOINCREMENT,
    SpeciesID        INTEGER CHECK (typeof(SpeciesID) IN ('integer','null')),
    IntakeTypeID     INTEGER CHECK (typeof(IntakeTypeID) IN ('integer','null')),
    UnitsID          INTEGER CHECK (typeof(UnitsID) IN ('integer','null')),
    GenderID         INTEGER CHECK (typeof(GenderID) IN ('integer','null')),
    StatusID         INTEGER CHECK (typeof(StatusID) IN ('integer','null')),
    Mean             REAL CHECK (typeof(Mean) IN ('real','null')),
    Min              REAL CHECK (typeof(Min) IN ('real','null')),
    Max              REAL CHECK (typeof(Max) IN ('real','null')),
    Sample           INTEGER CHECK (typeof(Sample) IN ('integer','null')),
    VarianceTypeID   INTEGER CHECK (typeof(VarianceTypeID) IN ('integer','null')),
    VarValue         REAL CHECK (typeof(VarValue) IN ('real','null')),
    Note             TEXT COLLATE NOCASE,
    DataSourceID     INTEGER CHECK (typeof(DataSourceID) IN ('integer','null')),
    ReferenceID      INTEGER CHECK (typeof(ReferenceID) IN ('integer','null'))
);

-- Allometric intake models: intake = a * (Factor * weight(g))^b * UCF [* MMF].
CREATE TABLE tblIntakeModel (
    IntakeModelID      INTEGER PRIMARY KEY AUTOINCREMENT,
    IntakeTypeID       INTEGER CHECK (typeof(IntakeTypeID) IN ('integer','null')),
    TaxonID            INTEGER CHECK (typeof(TaxonID) IN ('integer','null')),
    CategoryID         INTEGER CHECK (typeof(CategoryID) IN ('integer','null')),
    WtUnitsID          INTEGER CHECK (typeof(WtUnitsID) IN ('integer','null')),
    FinalUnitsID       INTEGER CHECK (typeof(FinalUnitsID) IN ('integer','null')),
    EqnUnitsID         INTEGER CHECK (typeof(EqnUnitsID) IN ('integer','null')),
    ModelDescriptionID INTEGER CHECK (typeof(ModelDescriptionID) IN ('integer','null')),
    DataSourceID       INTEGER CHECK (typeof(DataSourceID) IN ('integer','null')),
    ReferenceID        INTEGER CHECK (typeof(ReferenceID) IN ('integer','null')),
    a                  REAL CHECK (typeof(a) IN ('real','null')),
    b                  REAL CHECK (typeof(b) IN ('real','null')),
    MMF                REAL CHECK (typeof(MMF) IN ('real','null')),  -- NULL counts as 1
    UCF                REAL CHECK (typeof(UCF) IN ('real','null')),  -- NULL counts as 1
    r2                 REAL CHECK (typeof(r2) IN ('real','null')),
    Sample             INTEGER CHECK (typeof(Sample) IN ('integer','null')),
    c                  REAL CHECK (typeof(c) IN ('real','null')),
    d                  REAL CHECK (typeof(d) IN ('real','null')),
    e                  REAL CHECK (typeof(e) IN ('real','null')),
    Mean_log_X         REAL CHECK (typeof(Mean_log_X) IN ('real','null'))
);

-- The five intake rows of a scenario, one per intake type.
-- The defaults are those of a new or reset row; readers fail on NULL rates and factors.
CREATE TABLE tblIntakeTOV (
    IntakeTOVID      INTEGER PRIMARY KEY AUTOINCREMENT,
    ScenarioID       INTEGER NOT NULL DEFAULT 0 CHECK (typeof(ScenarioID) = 'integer'),
    IntakeTypeID     INTEGER NOT NULL DEFAULT 0 CHECK (typeof(IntakeTypeID) = 'integer'),
    CategoryID       INTEGER DEFAULT 0 CHECK (typeof(CategoryID) IN ('integer','null')),
    Derivation       TEXT DEFAULT 'Estimated' COLLATE NOCASE,
    DataSourceID     INTEGER DEFAULT 6 CHECK (typeof(DataSourceID) IN ('integer','null')),
    Units            TEXT COLLATE NOCASE,
    TOV_SpeciesID    INTEGER DEFAULT 0 CHECK (typeof(TOV_SpeciesID) IN ('integer','null')),
    AssignedSpecies  TEXT COLLATE NOCASE,
    IntakeModelID    INTEGER DEFAULT 0 CHECK (typeof(IntakeModelID) IN ('integer','null')),
    SoilIngestionID  INTEGER DEFAULT 0 CHECK (typeof(SoilIngestionID) IN ('integer','null')),
    IntakeMeasuredID INTEGER DEFAULT 0 CHECK (typeof(IntakeMeasuredID) IN ('integer','null')),
    EstimatorID      INTEGER DEFAULT 0 CHECK (typeof(EstimatorID) IN ('integer','null')),  -- 0 none/detection limit, -1 no option chosen
    BaseRate         REAL DEFAULT 0 CHECK (typeof(BaseRate) IN ('real','null')),
    AdjustedRate     REAL DEFAULT 0 CHECK (typeof(AdjustedRate) IN ('real','null')),
    Units_CF         REAL DEFAULT 1 CHECK (typeof(Units_CF) IN ('real','null')),  -- factors of a new row are 1, as a reset writes them
    Measured_CF      REAL DEFAULT 1 CHECK (typeof(Measured_CF) IN ('real','null')),
    IntakeEquation   TEXT COLLATE NOCASE,
    Comments         TEXT COLLATE NOCASE,  -- NULL shows the user's default comment text
    UNIQUE (ScenarioID, IntakeTypeID)
);

-- Intake types (fixed codes 1 air .. 5 sediment); IsModel marks those with allometric models.
CREATE TABLE tblIntakeType (
    IntakeTypeID INTEGER PRIMARY KEY,
    Description  TEXT COLLATE NOCASE,
    IsModel      BOOLEAN NOT NULL DEFAULT 0 CHECK (IsModel IN (0,1))
);

-- Taxonomy: kingdom.
CREATE TABLE tblKingdom (
    KingdomID   INTEGER PRIMARY KEY AUTOINCREMENT,
    Name        TEXT COLLATE NOCASE,
    Description TEXT COLLATE NOCASE
);

-- Narrative life-history texts of a species (read only). Ref1..Ref15 and GenRef1..GenRef7
-- hold reference keys as imported, so they are untyped.
CREATE TABLE tblLIFEHISTORYTEXT (
    LifeHistoryTextID INTEGER PRIMARY KEY AUTOINCREMENT,
    SpeciesID         INTEGER CHECK (typeof(SpeciesID) IN ('integer','null')),
    LifeText_Type     TEXT COLLATE NOCASE,
    LIFEHIST_TEXT     TEXT COLLATE NOCASE,
    Ref1,
    Ref2,
    Ref3,
    Ref4,
    Ref5,
    Ref6,
    Ref7,
    Ref8,
    Ref9,
    Ref10,
    Ref11,
    Ref12,
    Ref13,
    Ref14,
    Ref15,
    GenRef1,
    GenRef2,
    GenRef3,
    GenRef4,
    GenRef5,
    GenRef6,
    GenRef7
);

-- Locations of the lookup-table editor: the one per-user list, each row carrying its user's key.
CREATE TABLE tblLocation (
    LocationID INTEGER PRIMARY KEY AUTOINCREMENT,
    Location   TEXT COLLATE NOCASE,
    USERID     INTEGER NOT NULL DEFAULT 0 CHECK (typeof(USERID) = 'integer')
);
CREATE INDEX idxLocation_USERID ON tblLocation (USERID);

-- Life stages (7 = adult).
CREATE TABLE tblLifeStage (
    LifeStageID INTEGER PRIMARY KEY AUTOINCREMENT,
    Description TEXT COLLATE NOCASE
);

-- Material analysed in a diet study.
CREATE TABLE tblMaterialAnalyzed (
    MaterialAnalyzedID INTEGER PRIMARY KEY AUTOINCREMENT,
    Means              TEXT COLLATE NOCASE,
    Description        TEXT COLLATE NOCASE
);

-- Basis of measurement of a diet study; WeightIsWet gives the scenario its diet basis.
CREATE TABLE tblMeasureTerm (
    MeasureTermID INTEGER PRIMARY KEY AUTOINCREMENT,
    Term          TEXT COLLATE NOCASE,
    Description   TEXT COLLATE NOCASE,
    WeightIsWet   BOOLEAN NOT NULL DEFAULT 0 CHECK (WeightIsWet IN (0,1))
);

-- The "Measure" lists of the intake-model editor, per intake type.
CREATE TABLE tblModelDescription (
    ModelDescriptionID INTEGER PRIMARY KEY AUTOINCREMENT,
    IntakeTypeID       INTEGER CHECK (typeof(IntakeTypeID) IN ('integer','null')),
    Description        TEXT COLLATE NOCASE
);

-- Months (fixed codes 1-12).
CREATE TABLE tblMonth (
    MonthID     INTEGER PRIMARY KEY,
    Description TEXT COLLATE NOCASE
);

-- Taxonomy: order.
CREATE TABLE tblOrder (
    OrderID     INTEGER PRIMARY KEY AUTOINCREMENT,
    ClassID     INTEGER CHECK (typeof(ClassID) IN ('integer','null')),
    Name        TEXT COLLATE NOCASE,
    Description TEXT COLLATE NOCASE
);

-- Taxonomy: phylum.
CREATE TABLE tblPhylum (
    PhylumID     INTEGER PRIMARY KEY AUTOINCREMENT,
    SubkingdomID INTEGER CHECK (typeof(SubkingdomID) IN ('integer','null')),
    Name         TEXT COLLATE NOCASE,
    Description  TEXT COLLATE NOCASE
);

-- Measured life-history values of a species (read only); display columns keep imported values.
CREATE TABLE tblPOPDENS (
    PopDensID      INTEGER PRIMARY KEY AUTOINCREMENT,
    SpeciesID      INTEGER CHECK (typeof(SpeciesID) IN ('integer','null')),
    FactorID       INTEGER CHECK (typeof(FactorID) IN ('integer','null')),
    GenderID       INTEGER CHECK (typeof(GenderID) IN ('integer','null')),
    LifestageID    INTEGER CHECK (typeof(LifestageID) IN ('integer','null')),
    VarianceTypeID INTEGER CHECK (typeof(VarianceTypeID) IN ('integer','null')),
    ReferenceID    INTEGER CHECK (typeof(ReferenceID) IN ('integer','null')),
    Popsize_id     INTEGER CHECK (typeof(Popsize_id) IN ('integer','null')),
    fldMonthSeason,
    fldHabitat,
    location,
    units,
    mean,
    min,
    max,
    sd_se,
    minmaxtype,
    notes,
    condition_id
);

-- Population-size categories; POPSIZE_class is 'POPDYN' or 'RANGE'.
CREATE TABLE tblPOPSIZEselect (
    POPSIZE_ID    INTEGER PRIMARY KEY,
    POPSIZE_Type  TEXT COLLATE NOCASE,
    POPSIZE_class TEXT COLLATE NOCASE
);

-- Projects.
CREATE TABLE tblProject (
    ProjectID       INTEGER PRIMARY KEY AUTOINCREMENT,
    Name            TEXT COLLATE NOCASE,
    Purpose         TEXT COLLATE NOCASE,
    Author          TEXT COLLATE NOCASE,
    Location        TEXT COLLATE NOCASE,
    StateProvinceID INTEGER DEFAULT 0 CHECK (typeof(StateProvinceID) IN ('integer','null')),
    Latitude        TEXT COLLATE NOCASE,  -- as typed
    Longitude       TEXT COLLATE NOCASE,
    Comments        TEXT COLLATE NOCASE,
    LastSaved       DATETIME CHECK (LastSaved IS date(LastSaved, '+0 days') OR LastSaved IS datetime(LastSaved, '+0 days')),
    Path            TEXT COLLATE NOCASE,
    FileName        TEXT COLLATE NOCASE
);

-- Bibliographic sources.
CREATE TABLE tblReferences (
    ReferenceID   INTEGER PRIMARY KEY AUTOINCREMENT,
    fldRef_Author TEXT COLLATE NOCASE,
    fldRef_Year   TEXT COLLATE NOCASE,
    fldRef_Title  TEXT COLLATE NOCASE,
    fldRef_Source TEXT COLLATE NOCASE,
    DataSourceID  INTEGER CHECK (typeof(DataSourceID) IN ('integer','null'))
);

-- One row per scenario.
CREATE TABLE tblScenario (
    ScenarioID            INTEGER PRIMARY KEY AUTOINCREMENT,
    Scenario_Added        DATE CHECK (Scenario_Added IS date(Scenario_Added, '+0 days') OR Scenario_Added IS datetime(Scenario_Added, '+0 days')),
    Scenario_LastSaved    DATE CHECK (Scenario_LastSaved IS date(Scenario_LastSaved, '+0 days') OR Scenario_LastSaved IS datetime(Scenario_LastSaved, '+0 days')),
    Scenario_Type         TEXT COLLATE NOCASE,
    Scenario_CreatedBy    TEXT COLLATE NOCASE,  -- display name of the author (NOCASE: joined to tblUser.User)
    Scenario_ModifiedBy   TEXT COLLATE NOCASE,
    Scenario_Identifier_1 TEXT COLLATE NOCASE,
    Scenario_FilePath     TEXT COLLATE NOCASE,
    Scenario_FileName     TEXT COLLATE NOCASE,
    Comments              TEXT COLLATE NOCASE
);

-- Seasonal activities of a species (read only).
CREATE TABLE tblSEASON (
    SeasonID       INTEGER PRIMARY KEY AUTOINCREMENT,
    SpeciesID      INTEGER CHECK (typeof(SpeciesID) IN ('integer','null')),
    Activity_ID    INTEGER CHECK (typeof(Activity_ID) IN ('integer','null')),
    ReferenceID    INTEGER CHECK (typeof(ReferenceID) IN ('integer','null')),
    begmonth_code,
    peakmonth_code,
    endmonth_code,
    location,
    notes
);

-- Soil-ingestion studies (percent soil in the dry diet).
CREATE TABLE tblSoilIngestion (
    SoilIngestionID   INTEGER PRIMARY KEY AUTOINCREMENT,
    Species           TEXT COLLATE NOCASE,
    TaxonID           INTEGER CHECK (typeof(TaxonID) IN ('integer','null')),
    IntakeMean        REAL CHECK (typeof(IntakeMean) IN ('real','null')),
    UnitsID           INTEGER CHECK (typeof(UnitsID) IN ('integer','null')),
    Sample            INTEGER CHECK (typeof(Sample) IN ('integer','null')),
    Ash_Scat_Mean     REAL CHECK (typeof(Ash_Scat_Mean) IN ('real','null')),
    Ash_Scat_Min      REAL CHECK (typeof(Ash_Scat_Min) IN ('real','null')),
    Ash_Scat_Max      REAL CHECK (typeof(Ash_Scat_Max) IN ('real','null')),
    Ash_Scat_VarValue REAL CHECK (typeof(Ash_Scat_VarValue) IN ('real','null')),
    VarianceTypeID    INTEGER CHECK (typeof(VarianceTypeID) IN ('integer','null')),
    a_Digest          REAL CHECK (typeof(a_Digest) IN ('real','null')),
    b_Ash_Food        REAL CHECK (typeof(b_Ash_Food) IN ('real','null')),
    c_Ash_Soil        REAL CHECK (typeof(c_Ash_Soil) IN ('real','null')),
    Comments          TEXT COLLATE NOCASE,
    StateProvinceID   INTEGER CHECK (typeof(StateProvinceID) IN ('integer','null')),
    DataSourceID      INTEGER CHECK (typeof(DataSourceID) IN ('integer','null')),
    ReferenceID       INTEGER CHECK (typeof(ReferenceID) IN ('integer','null'))
);

-- Species of the reference database.
CREATE TABLE tblSpecies (
    SpeciesID    INTEGER PRIMARY KEY AUTOINCREMENT,
    Common       TEXT COLLATE NOCASE,
    Latin        TEXT COLLATE NOCASE,
    TaxonID      INTEGER CHECK (typeof(TaxonID) IN ('integer','null')),
    DataSourceID INTEGER CHECK (typeof(DataSourceID) IN ('integer','null')),  -- no default: a new row stays read-only until a source is chosen
    Distribution TEXT COLLATE NOCASE,
    Habitat      TEXT COLLATE NOCASE,
    GenDiet      TEXT COLLATE NOCASE,
    Related      TEXT COLLATE NOCASE,
    KingdomID    INTEGER CHECK (typeof(KingdomID) IN ('integer','null')),
    SubkingdomID INTEGER CHECK (typeof(SubkingdomID) IN ('integer','null')),
    PhylumID     INTEGER CHECK (typeof(PhylumID) IN ('integer','null')),
    ClassID      INTEGER CHECK (typeof(ClassID) IN ('integer','null')),
    OrderID      INTEGER CHECK (typeof(OrderID) IN ('integer','null')),
    FamilyID     INTEGER CHECK (typeof(FamilyID) IN ('integer','null'))
);

-- States and provinces (0 in other tables means none).
CREATE TABLE tblStateProvince (
    StateProvinceID INTEGER PRIMARY KEY AUTOINCREMENT,
    Type            TEXT COLLATE NOCASE,
    Description     TEXT COLLATE NOCASE
);

-- Captive or wild (fixed codes 1 captive, 2 wild).
CREATE TABLE tblStatus (
    StatusID    INTEGER PRIMARY KEY AUTOINCREMENT,
    Description TEXT COLLATE NOCASE
);

-- Taxonomy: subkingdom.
CREATE TABLE tblSubkingdom (
    SubkingdomID INTEGER PRIMARY KEY AUTOINCREMENT,
    KingdomID    INTEGER CHECK (typeof(KingdomID) IN ('integer','null')),
    Name         TEXT COLLATE NOCASE,
    Description  TEXT COLLATE NOCASE
);

-- Lookup tables offered by the generic table editor.
CREATE TABLE tblTableList (
    TableListID     INTEGER PRIMARY KEY AUTOINCREMENT,
    Name            TEXT COLLATE NOCASE,
    ActualTableName TEXT COLLATE NOCASE,
    Field1          TEXT COLLATE NOCASE,
    Field2          TEXT COLLATE NOCASE,
    Field3          TEXT COLLATE NOCASE,
    Label1          TEXT COLLATE NOCASE,
    Label2          TEXT COLLATE NOCASE,
    Label3          TEXT COLLATE NOCASE,
    L1IsVisible     BOOLEAN CHECK (L1IsVisible IN (0,1)),  -- NULL counts as false
    L2IsVisible     BOOLEAN CHECK (L2IsVisible IN (0,1)),
    L3IsVisible     BOOLEAN CHECK (L3IsVisible IN (0,1)),
    F1IsVisible     BOOLEAN CHECK (F1IsVisible IN (0,1)),
    F2IsVisible     BOOLEAN CHECK (F2IsVisible IN (0,1)),
    F3IsVisible     BOOLEAN CHECK (F3IsVisible IN (0,1))
);

-- Taxon groups of species and models (fixed codes 1 birds, 2 mammals, 3 amphibians, 4 reptiles).
CREATE TABLE tblTaxon (
    TaxonID     INTEGER PRIMARY KEY AUTOINCREMENT,
    Description TEXT COLLATE NOCASE
);

-- Trophic level of a food item.
CREATE TABLE tblTrophicLevel (
    TrophicLevelID INTEGER PRIMARY KEY AUTOINCREMENT,
    Item           TEXT COLLATE NOCASE,
    Genus          TEXT COLLATE NOCASE,
    Species        TEXT COLLATE NOCASE,
    Notes          TEXT COLLATE NOCASE,
    TrophicLevel   REAL CHECK (typeof(TrophicLevel) IN ('real','null')),
    Min            REAL CHECK (typeof(Min) IN ('real','null')),
    Max            REAL CHECK (typeof(Max) IN ('real','null')),
    VarValue       REAL CHECK (typeof(VarValue) IN ('real','null')),
    Sample         INTEGER CHECK (typeof(Sample) IN ('integer','null')),
    VarianceTypeID INTEGER CHECK (typeof(VarianceTypeID) IN ('integer','null')),
    HabitatTypeID  INTEGER CHECK (typeof(HabitatTypeID) IN ('integer','null')),
    DataSourceID   INTEGER CHECK (typeof(DataSourceID) IN ('integer','null')),
    ReferenceID    INTEGER CHECK (typeof(ReferenceID) IN ('integer','null')),
    KingdomID      INTEGER CHECK (typeof(KingdomID) IN ('integer','null')),
    SubkingdomID   INTEGER CHECK (typeof(SubkingdomID) IN ('integer','null')),
    PhylumID       INTEGER CHECK (typeof(PhylumID) IN ('integer','null')),
    ClassID        INTEGER CHECK (typeof(ClassID) IN ('integer','null')),
    OrderID        INTEGER CHECK (typeof(OrderID) IN ('integer','null')),
    FamilyID       INTEGER CHECK (typeof(FamilyID) IN ('integer','null')),
    LifestageID    INTEGER CHECK (typeof(LifestageID) IN ('integer','null')),
    ComponentID    INTEGER CHECK (typeof(ComponentID) IN ('integer','null'))
);

-- Units; Factor converts a body weight in grams into the unit (kilograms: 0.001).
CREATE TABLE tblUnits (
    UnitsID     INTEGER PRIMARY KEY AUTOINCREMENT,
    Description TEXT COLLATE NOCASE,
    Factor      REAL CHECK (typeof(Factor) IN ('real','null'))
);

-- One row per user, found by logon name whatever its case.
CREATE TABLE tblUser (
    UserID        INTEGER PRIMARY KEY AUTOINCREMENT,
    User          TEXT NOT NULL DEFAULT '' COLLATE NOCASE UNIQUE,
    PathDatabase  TEXT COLLATE NOCASE,
    PathExport    TEXT COLLATE NOCASE,
    PathProject   TEXT COLLATE NOCASE,
    PathScenario  TEXT COLLATE NOCASE,
    PathReport    TEXT COLLATE NOCASE,
    Name          TEXT COLLATE NOCASE,  -- no default: NULL means "use the logon name"
    Department    TEXT COLLATE NOCASE,
    Address       TEXT COLLATE NOCASE,
    City          TEXT COLLATE NOCASE,
    PostalCode    TEXT COLLATE NOCASE,
    Province      TEXT COLLATE NOCASE,
    Country       TEXT COLLATE NOCASE,
    EMail         TEXT COLLATE NOCASE,
    Phone         TEXT COLLATE NOCASE,
    Fax           TEXT COLLATE NOCASE,
    ReportHeader1 TEXT COLLATE NOCASE,
    ReportHeader2 TEXT COLLATE NOCASE
);

-- Kinds of variance value.
CREATE TABLE tblVarianceType (
    VarianceTypeID INTEGER PRIMARY KEY AUTOINCREMENT,
    Description    TEXT COLLATE NOCASE
);

-- Moisture content of a food item (percent water).
CREATE TABLE tblWaterConversion (
    WaterConversionID INTEGER PRIMARY KEY AUTOINCREMENT,
    Item              TEXT COLLATE NOCASE,
    Genus             TEXT COLLATE NOCASE,
    Species           TEXT COLLATE NOCASE,
    Comments          TEXT COLLATE NOCASE,
    FoodGroupID       INTEGER CHECK (typeof(FoodGroupID) IN ('integer','null')),
    HabitatTypeID     INTEGER CHECK (typeof(HabitatTypeID) IN ('integer','null')),
    DataSourceID      INTEGER CHECK (typeof(DataSourceID) IN ('integer','null')),
    ReferenceID       INTEGER CHECK (typeof(ReferenceID) IN ('integer','null')),
    Mean              REAL CHECK (typeof(Mean) IN ('real','null')),
    Min               REAL CHECK (typeof(Min) IN ('real','null')),
    Max               REAL CHECK (typeof(Max) IN ('real','null')),
    VarValue          REAL CHECK (typeof(VarValue) IN ('real','null')),
    Sample            INTEGER CHECK (typeof(Sample) IN ('integer','null')),
    VarianceTypeID    INTEGER CHECK (typeof(VarianceTypeID) IN ('integer','null')),
    KingdomID         INTEGER CHECK (typeof(KingdomID) IN ('integer','null')),
    SubkingdomID      INTEGER CHECK (typeof(SubkingdomID) IN ('integer','null')),
    PhylumID          INTEGER CHECK (typeof(PhylumID) IN ('integer','null')),
    ClassID           INTEGER CHECK (typeof(ClassID) IN ('integer','null')),
    OrderID           INTEGER CHECK (typeof(OrderID) IN ('integer','null')),
    FamilyID          INTEGER CHECK (typeof(FamilyID) IN ('integer','null')),
    LifestageID       INTEGER CHECK (typeof(LifestageID) IN ('integer','null')),
    ComponentID       INTEGER CHECK (typeof(ComponentID) IN ('integer','null'))
);

-- Measured body weights of a species (grams).
CREATE TABLE tblWeight (
    WeightID       INTEGER PRIMARY KEY AUTOINCREMENT,
    SpeciesID      INTEGER CHECK (typeof(SpeciesID) IN ('integer','null')),
    Mean           REAL CHECK (typeof(Mean) IN ('real','null')),
    Min            REAL CHECK (typeof(Min) IN ('real','null')),
    Max            REAL CHECK (typeof(Max) IN ('real','null')),
    Sample         INTEGER CHECK (typeof(Sample) IN ('integer','null')),
    VarianceTypeID INTEGER CHECK (typeof(VarianceTypeID) IN ('integer','null')),
    VarValue       REAL CHECK (typeof(VarValue) IN ('real','null')),
    StatusID       INTEGER CHECK (typeof(StatusID) IN ('integer','null')),
    GenderID       INTEGER CHECK (typeof(GenderID) IN ('integer','null')),
    LifestageID    INTEGER CHECK (typeof(LifestageID) IN ('integer','null')),
    HabitatTypeID  INTEGER CHECK (typeof(HabitatTypeID) IN ('integer','null')),
    BegMonthID     INTEGER CHECK (typeof(BegMonthID) IN ('integer','null')),
    EndMonthID     INTEGER CHECK (typeof(EndMonthID) IN ('integer','null')),
    Location       TEXT COLLATE NOCASE,
    Region         TEXT COLLATE NOCASE,
    Latitude       TEXT COLLATE NOCASE,
    Longitude      TEXT COLLATE NOCASE,
    Notes          TEXT COLLATE NOCASE,
    DataSourceID   INTEGER CHECK (typeof(DataSourceID) IN ('integer','null')),  -- no default: a new row stays read-only until a source is chosen
    ReferenceID    INTEGER CHECK (typeof(ReferenceID) IN ('integer','null'))
);

-- The scenario's species, body weight and diet; ScenarioID is tblScenario's key.
CREATE TABLE tblWildlife (
    ScenarioID          INTEGER PRIMARY KEY,
    SpeciesID           INTEGER DEFAULT 0 CHECK (typeof(SpeciesID) IN ('integer','null')),
    SpeciesDataSourceID INTEGER DEFAULT 0 CHECK (typeof(SpeciesDataSourceID) IN ('integer','null')),
    SpeciesComments     TEXT COLLATE NOCASE,
    ScenarioComments    TEXT COLLATE NOCASE,
    Common              TEXT COLLATE NOCASE,
    Taxon               TEXT COLLATE NOCASE,
    Latin               TEXT COLLATE NOCASE,
    WeightID            INTEGER DEFAULT 0 CHECK (typeof(WeightID) IN ('integer','null')),
    Weight              REAL DEFAULT 0 CHECK (typeof(Weight) IN ('real','null')),
    WtStatus            INTEGER DEFAULT 0 CHECK (typeof(WtStatus) IN ('integer','null')),
    WtSex               TEXT COLLATE NOCASE,
    WtEstimator         INTEGER DEFAULT 0 CHECK (typeof(WtEstimator) IN ('integer','null')),
    WtComments          TEXT COLLATE NOCASE,
    WtDataSourceID      INTEGER DEFAULT 0 CHECK (typeof(WtDataSourceID) IN ('integer','null')),
    DietID              INTEGER DEFAULT 0 CHECK (typeof(DietID) IN ('integer','null')),
    DietType            INTEGER DEFAULT 0 CHECK (typeof(DietType) IN ('integer','null')),
    DietSeason          TEXT COLLATE NOCASE,
    DietHabitat         TEXT COLLATE NOCASE,
    DietSex             TEXT COLLATE NOCASE,
    DietComments        TEXT COLLATE NOCASE,
    DietDataSourceID    INTEGER DEFAULT 0 CHECK (typeof(DietDataSourceID) IN ('integer','null'))
);

-- The scenario's copy of a reference diet study (found by ScenarioID).
CREATE TABLE tblWildlifeDiet (
    WildlifeDietID     INTEGER PRIMARY KEY AUTOINCREMENT,
    DietID             INTEGER CHECK (typeof(DietID) IN ('integer','null')),
    fldDiet_ID,  -- untyped: copied as stored
    SpeciesID          INTEGER CHECK (typeof(SpeciesID) IN ('integer','null')),
    DataTypeID         INTEGER CHECK (typeof(DataTypeID) IN ('integer','null')),
    ReferenceID        INTEGER CHECK (typeof(ReferenceID) IN ('integer','null')),
    MeasureTermID      INTEGER CHECK (typeof(MeasureTermID) IN ('integer','null')),
    MaterialAnalyzedID INTEGER CHECK (typeof(MaterialAnalyzedID) IN ('integer','null')),
    AnalysisNotes      TEXT COLLATE NOCASE,
    CollectionNotes    TEXT COLLATE NOCASE,
    GenderID           INTEGER CHECK (typeof(GenderID) IN ('integer','null')),
    LifestageID        INTEGER CHECK (typeof(LifestageID) IN ('integer','null')),
    HabitatTypeID      INTEGER CHECK (typeof(HabitatTypeID) IN ('integer','null')),
    BegMonthID         INTEGER CHECK (typeof(BegMonthID) IN ('integer','null')),
    EndMonthID         INTEGER CHECK (typeof(EndMonthID) IN ('integer','null')),
    Latitude           TEXT COLLATE NOCASE,
    Longitude          TEXT COLLATE NOCASE,
    Location           TEXT COLLATE NOCASE,
    DataSourceID       INTEGER CHECK (typeof(DataSourceID) IN ('integer','null')),
    DietTypeID         INTEGER CHECK (typeof(DietTypeID) IN ('integer','null')),
    StateProvinceID    INTEGER CHECK (typeof(StateProvinceID) IN ('integer','null')),
    Region             TEXT COLLATE NOCASE,
    ScenarioID         INTEGER CHECK (typeof(ScenarioID) IN ('integer','null'))
);

-- The scenario's own diet items. Copies keep the reference DietItemID; an item added
-- inside the scenario gets DietItemID = -WildlifeDietItemID, so it never meets a reference key.
CREATE TABLE tblWildlifeDietItems (
    WildlifeDietItemID INTEGER PRIMARY KEY AUTOINCREMENT,
    DietItemID         INTEGER CHECK (typeof(DietItemID) IN ('integer','null')),  -- reference key of a copy; negative for an item added here
    DietID             INTEGER CHECK (typeof(DietID) IN ('integer','null')),
    Name               TEXT COLLATE NOCASE,
    WetValue           REAL CHECK (typeof(WetValue) IN ('real','null')),
    DryValue           REAL CHECK (typeof(DryValue) IN ('real','null')),
    Dry_Proportion     REAL DEFAULT 0 CHECK (typeof(Dry_Proportion) IN ('real','null')),
    Wet_Proportion     REAL DEFAULT 0 CHECK (typeof(Wet_Proportion) IN ('real','null')),
    Sample             INTEGER CHECK (typeof(Sample) IN ('integer','null')),
    WaterConversionID  INTEGER CHECK (typeof(WaterConversionID) IN ('integer','null')),
    WaterPercent       REAL CHECK (typeof(WaterPercent) IN ('real','null')),
    WaterPercentDS     INTEGER CHECK (typeof(WaterPercentDS) IN ('integer','null')),
    TrophicLevelID     INTEGER CHECK (typeof(TrophicLevelID) IN ('integer','null')),
    TrophicLevel       REAL CHECK (typeof(TrophicLevel) IN ('real','null')),
    TrophiclevelDS     INTEGER CHECK (typeof(TrophiclevelDS) IN ('integer','null')),
    AEID               INTEGER CHECK (typeof(AEID) IN ('integer','null')),
    GrossEnergyID      INTEGER CHECK (typeof(GrossEnergyID) IN ('integer','null')),
    KingdomID          INTEGER CHECK (typeof(KingdomID) IN ('integer','null')),
    SubkingdomID       INTEGER CHECK (typeof(SubkingdomID) IN ('integer','null')),
    PhylumID           INTEGER CHECK (typeof(PhylumID) IN ('integer','null')),
    ClassID            INTEGER CHECK (typeof(ClassID) IN ('integer','null')),
    OrderID            INTEGER CHECK (typeof(OrderID) IN ('integer','null')),
    FamilyID           INTEGER CHECK (typeof(FamilyID) IN ('integer','null')),
    DataSourceID       INTEGER CHECK (typeof(DataSourceID) IN ('integer','null')),
    ComponentID        INTEGER CHECK (typeof(ComponentID) IN ('integer','null')),
    LifestageID        INTEGER CHECK (typeof(LifestageID) IN ('integer','null')),
    Genus              TEXT COLLATE NOCASE,
    Species            TEXT COLLATE NOCASE,
    N_Unit,  -- untyped: copied as stored
    Comments           TEXT COLLATE NOCASE,
    Bio_Availability,  -- untyped: copied as stored
    ScenarioID         INTEGER CHECK (typeof(ScenarioID) IN ('integer','null')),
    UNIQUE (ScenarioID, DietItemID)
);

-- A row added without a DietItemID is an item of the scenario's own: it takes the negative of its
-- surrogate key at once, so every row is found by (ScenarioID, DietItemID) whoever adds it, and a
-- new row started before its values are set already shows its item key.
CREATE TRIGGER trgWildlifeDietItems_OwnKey AFTER INSERT ON tblWildlifeDietItems
WHEN NEW.DietItemID IS NULL
BEGIN
    UPDATE tblWildlifeDietItems SET DietItemID = -NEW.WildlifeDietItemID
    WHERE WildlifeDietItemID = NEW.WildlifeDietItemID;
END;

-- Indexes for the filters and joins of the lists and loaders (the unique keys above serve the
-- rest: tblIntakeTOV and tblWildlifeDietItems by scenario, links by their first column).
CREATE INDEX idxWildlifeDiet_ScenarioID      ON tblWildlifeDiet (ScenarioID);
CREATE INDEX idxWildlifeDiet_DietID          ON tblWildlifeDiet (DietID);
CREATE INDEX idxWildlifeDietItems_DietItemID ON tblWildlifeDietItems (DietItemID);
CREATE INDEX idxDietItem_DietID              ON tblDietItem (DietID);
CREATE INDEX idxDiet_SpeciesID               ON tblDiet (SpeciesID);
CREATE INDEX idxWeight_SpeciesID             ON tblWeight (SpeciesID);
CREATE INDEX idxIntakeMeasured_Species       ON tblIntakeMeasured (SpeciesID, IntakeTypeID);
CREATE INDEX idxIntakeModel_Type             ON tblIntakeModel (IntakeTypeID, TaxonID, CategoryID);
CREATE INDEX idxModelDescription_Type        ON tblModelDescription (IntakeTypeID);
CREATE INDEX idxProjectScenario_ScenarioID   ON jtblProjectScenario (ScenarioID);
CREATE INDEX idxSpeciesReference_ReferenceID ON jtblSpeciesReference (ReferenceID);
CREATE INDEX idxComments_UserID              ON tblComments (UserID);
CREATE INDEX idxLifeHistoryText_Species      ON tblLIFEHISTORYTEXT (SpeciesID, LifeText_Type);
CREATE INDEX idxPopDens_Species              ON tblPOPDENS (SpeciesID, FactorID);
CREATE INDEX idxSeason_SpeciesID             ON tblSEASON (SpeciesID);
CREATE INDEX idxSpecies_TaxonID              ON tblSpecies (TaxonID);
CREATE INDEX idxSpecies_Common               ON tblSpecies (Common);
CREATE INDEX idxSpecies_TaxonCommon          ON tblSpecies (TaxonID, Common);
CREATE INDEX idxTaxon_Description           ON tblTaxon (Description);
CREATE INDEX idxReferences_Author            ON tblReferences (fldRef_Author);
CREATE INDEX idxProject_Name                 ON tblProject (Name);
CREATE INDEX idxSubkingdom_KingdomID         ON tblSubkingdom (KingdomID);
CREATE INDEX idxPhylum_SubkingdomID          ON tblPhylum (SubkingdomID);
CREATE INDEX idxClass_PhylumID               ON tblClass (PhylumID);
CREATE INDEX idxOrder_ClassID                ON tblOrder (ClassID);
CREATE INDEX idxFamily_OrderID               ON tblFamily (OrderID);
CREATE INDEX idxAE_ConsumerName             ON tblAE (ConsumerName);
CREATE INDEX idxGrossEnergy_Item            ON tblGrossEnergy (Item);
CREATE INDEX idxWaterConversion_Item        ON tblWaterConversion (Item);
CREATE INDEX idxTrophicLevel_Item           ON tblTrophicLevel (Item);

-- qryReference: one citation text per source, "Author. Year. Title. Source." with empty parts
-- left out (an empty new source gives an empty text) and no second full stop after a part that
-- already ends with one ("Smith, J. A. 1990."). Exactly these two columns: lists join it beside
-- tblReferences and sort by fldRef_Author, which must stay unambiguous. Every source has its
-- row, because pickers inner-join the view and would otherwise drop records.
CREATE VIEW qryReference (ReferenceID, Reference) AS
SELECT ReferenceID,
       trim(   CASE WHEN Author <> '' THEN Author || CASE substr(Author, -1) WHEN '.' THEN ' ' ELSE '. ' END ELSE '' END
            || CASE WHEN Year   <> '' THEN Year   || CASE substr(Year, -1) WHEN '.' THEN ' ' ELSE '. ' END ELSE '' END
            || CASE WHEN Title  <> '' THEN Title  || CASE substr(Title, -1) WHEN '.' THEN ' ' ELSE '. ' END ELSE '' END
            || CASE WHEN Source <> '' THEN Source || CASE substr(Source, -1) WHEN '.' THEN ' ' ELSE '. ' END ELSE '' END
       ) COLLATE NOCASE
FROM (SELECT ReferenceID,
             trim(ifnull(fldRef_Author, '')) AS Author,
             trim(ifnull(fldRef_Year, ''))   AS Year,
             trim(ifnull(fldRef_Title, ''))  AS Title,
             trim(ifnull(fldRef_Source, '')) AS Source
      FROM tblReferences);
