-- Tessamere sample reference data: a small, made-up but realistic data set for North American
-- birds and mammals (with one amphibian and one reptile), so that every window has real rows to
-- show. The people, studies, journals and figures are invented; species names are real.
-- tov-newdb runs this file after schema.sql, in the same transaction. It adds no user: the first
-- start registers the person who runs the program. No scenario or project rows either: those are
-- the user's own work.
--
-- Every key is written out, so that the rows refer to each other by fixed numbers; the
-- AUTOINCREMENT keys continue above the highest key written here.

-- ---------------------------------------------------------------------------------------------
-- Codes the program relies on
-- ---------------------------------------------------------------------------------------------

-- Colours are Windows colour numbers &H00BBGGRR. 2 is blue, the colour of values the user types.
-- Locked sources show their values read-only in the scenario editor; 2 and 6 stay typeable.
INSERT INTO tblDataSource (DataSourceID, Description, ForeColor, IsLocked) VALUES
    (1, 'Published literature',    32768,    1),  -- &H008000 green
    (2, 'User entered',            16711680, 0),  -- &HFF0000 blue
    (4, 'Reviewed literature',     8421376,  1),  -- &H808000 teal
    (6, 'User modified',           33023,    0),  -- &H0080FF orange
    (7, 'Reviewed agency default', 8388736,  1);  -- &H800080 purple

INSERT INTO tblIntakeType (IntakeTypeID, Description, IsModel) VALUES
    (1, 'Air',                          1),
    (2, 'Drinking Water',               1),
    (3, 'Assimilated Food Requirement', 1),
    (4, 'Soil',                         0),
    (5, 'Sediment',                     0);

-- Keys 1-5 are the units of the five intake types; 11 and 13 the body-weight units of the
-- intake models, whose Factor converts a weight in grams into the unit.
INSERT INTO tblUnits (UnitsID, Description, Factor) VALUES
    (1,  'm3/day',     NULL),
    (2,  'L/day',      NULL),
    (3,  'kcal/day',   NULL),
    (4,  '% dry diet', NULL),
    (5,  'g/day',      NULL),
    (11, 'g',          1),
    (13, 'kg',         0.001);

INSERT INTO tblEstimator (EstimatorID, Description) VALUES
    (1, 'Mean'),
    (2, 'Max'),
    (3, 'Min'),
    (4, 'Mean + Variance'),
    (5, 'Mean - Variance'),
    (6, 'User entered');

INSERT INTO tblTaxon (TaxonID, Description) VALUES
    (1, 'Birds'),
    (2, 'Mammals'),
    (3, 'Amphibians'),
    (4, 'Reptiles');

-- 3 is what an empty status box stores.
INSERT INTO tblStatus (StatusID, Description) VALUES
    (1, 'Captive'),
    (2, 'Wild'),
    (3, 'Not specified');

-- 2 is what an empty gender box stores.
INSERT INTO tblGender (GenderID, Description) VALUES
    (1, 'Both'),
    (2, 'Not specified'),
    (4, 'Male'),
    (5, 'Female'),
    (6, 'Unknown');

-- 7 is the adult stage. Stages 8 and 9 describe food plants.
INSERT INTO tblLifeStage (LifeStageID, Description) VALUES
    (1, 'Egg'),
    (2, 'Larva'),
    (3, 'Pupa'),
    (4, 'Nestling'),
    (5, 'Juvenile'),
    (6, 'Subadult'),
    (7, 'Adult'),
    (8, 'Seedling'),
    (9, 'Mature plant');

-- The basis of a diet: the scenario's DietType (0 dry, 1 wet) is printed through this table.
INSERT INTO tblDietType (DietTypeID, Description) VALUES
    (0, 'Dry weight'),
    (1, 'Wet weight');

INSERT INTO tblMonth (MonthID, Description) VALUES
    (1, 'January'), (2, 'February'), (3, 'March'), (4, 'April'), (5, 'May'), (6, 'June'),
    (7, 'July'), (8, 'August'), (9, 'September'), (10, 'October'), (11, 'November'), (12, 'December');

-- 1 is what an empty variance type stores in the statistics editor, 7 in soil-ingestion entry.
INSERT INTO tblVarianceType (VarianceTypeID, Description) VALUES
    (1, 'Standard deviation'),
    (2, 'Standard error'),
    (3, 'Variance'),
    (4, 'Coefficient of variation'),
    (5, '95% confidence interval'),
    (6, 'Range only'),
    (7, 'Not reported');

INSERT INTO tblFactor (FactorID, description) VALUES
    (2,  'Metabolic rate'),
    (3,  'Food ingestion rate'),
    (4,  'Water ingestion rate'),
    (5,  'Inhalation rate'),
    (6,  'Surface area'),
    (7,  'Body fat'),
    (8,  'Growth rate'),
    (10, 'Body length'),
    (11, 'Sediment ingestion rate');

INSERT INTO tblPOPSIZEselect (POPSIZE_ID, POPSIZE_Type, POPSIZE_class) VALUES
    (1, 'Population density', 'POPDYN'),
    (2, 'Clutch or litter size', 'POPDYN'),
    (3, 'Annual survival', 'POPDYN'),
    (4, 'Home range', 'RANGE'),
    (5, 'Territory size', 'RANGE'),
    (6, 'Foraging radius', 'RANGE');

INSERT INTO tblActivity (ACTIVITY_ID, Activity_type, Acitivity_class) VALUES
    (1, 'Breeding',           'reproduction'),
    (2, 'Nest building',      'reproduction'),
    (3, 'Egg laying',         'reproduction'),
    (4, 'Spring migration',   'dispersal'),
    (5, 'Fall migration',     'dispersal'),
    (6, 'Juvenile dispersal', 'dispersal'),
    (7, 'Molt',               'tempreg/develop'),
    (8, 'Hibernation',        'tempreg/develop'),
    (9, 'Daily torpor',       'tempreg/develop');

-- ---------------------------------------------------------------------------------------------
-- Lookup lists
-- ---------------------------------------------------------------------------------------------

INSERT INTO tblCategory (CategoryID, Description) VALUES
    (1, 'All birds'),
    (2, 'Passerine birds'),
    (3, 'Non-passerine birds'),
    (4, 'All mammals'),
    (5, 'Rodents'),
    (6, 'Carnivores');

INSERT INTO tblModelDescription (ModelDescriptionID, IntakeTypeID, Description) VALUES
    (1, 1, 'Inhalation rate'),
    (2, 2, 'Drinking water rate'),
    (3, 3, 'Field metabolic rate'),
    (4, 3, 'Basal metabolic rate'),
    (5, 3, 'Existence metabolic rate');

INSERT INTO tblDataType (DataTypeID, Description) VALUES
    (1, 'Stomach contents'),
    (2, 'Fecal analysis'),
    (3, 'Direct observation'),
    (4, 'Crop contents'),
    (5, 'Pellet analysis');

INSERT INTO tblMeasureTerm (MeasureTermID, Term, Description, WeightIsWet) VALUES
    (1, '% wet wt',    'Percent of wet weight',           1),
    (2, '% dry wt',    'Percent of dry weight',           0),
    (3, '% volume',    'Percent of volume',               1),
    (4, '% frequency', 'Percent frequency of occurrence', 0);

INSERT INTO tblMaterialAnalyzed (MaterialAnalyzedID, Means, Description) VALUES
    (1, 'Stomach',     'Stomach contents'),
    (2, 'Scat',        'Feces collected in the field'),
    (3, 'Esophagus',   'Esophageal and crop contents'),
    (4, 'Pellets',     'Regurgitated pellets'),
    (5, 'Observation', 'Items seen taken while foraging');

-- List holds the word the life-history search offers and looks for in a species' habitat text.
INSERT INTO tblHabitatType (HabitatTypeID, Type, Description, List) VALUES
    (1, 'Forest',       'Deciduous, coniferous or mixed forest', 'forest'),
    (2, 'Wetland',      'Marsh, swamp, bog or pothole',          'wetland'),
    (3, 'Riparian',     'Stream and river banks',                'riparian'),
    (4, 'Grassland',    'Prairie, pasture and old field',        'grassland'),
    (5, 'Urban',        'Suburban and urban areas',              'urban'),
    (6, 'Agricultural', 'Cropland and farmland',                 'agricultural'),
    (7, 'Lake',         'Lakes and ponds',                       'lake'),
    (8, 'Various',      'Several habitats',                      NULL),
    (9, 'Captive',      'Laboratory or enclosure',               NULL);

INSERT INTO tblFoodGroup (FoodGroupID, Description) VALUES
    (1,  'Terrestrial invertebrates'),
    (2,  'Aquatic invertebrates'),
    (3,  'Fish'),
    (4,  'Amphibians and reptiles'),
    (5,  'Birds'),
    (6,  'Mammals'),
    (7,  'Fruit'),
    (8,  'Seeds and grain'),
    (9,  'Foliage'),
    (10, 'Aquatic plants');

INSERT INTO tblComponent (ComponentID, Description) VALUES
    (1, 'Whole organism'),
    (2, 'Soft tissue'),
    (3, 'Muscle'),
    (4, 'Seeds'),
    (5, 'Fruit'),
    (6, 'Leaves'),
    (7, 'Stems'),
    (8, 'Roots');

INSERT INTO tblStateProvince (StateProvinceID, Type, Description) VALUES
    (1, 'State', 'Alabama'), (2, 'State', 'Alaska'), (3, 'State', 'Arizona'),
    (4, 'State', 'Arkansas'), (5, 'State', 'California'), (6, 'State', 'Colorado'),
    (7, 'State', 'Connecticut'), (8, 'State', 'Delaware'), (9, 'State', 'Florida'),
    (10, 'State', 'Georgia'), (11, 'State', 'Hawaii'), (12, 'State', 'Idaho'),
    (13, 'State', 'Illinois'), (14, 'State', 'Indiana'), (15, 'State', 'Iowa'),
    (16, 'State', 'Kansas'), (17, 'State', 'Kentucky'), (18, 'State', 'Louisiana'),
    (19, 'State', 'Maine'), (20, 'State', 'Maryland'), (21, 'State', 'Massachusetts'),
    (22, 'State', 'Michigan'), (23, 'State', 'Minnesota'), (24, 'State', 'Mississippi'),
    (25, 'State', 'Missouri'), (26, 'State', 'Montana'), (27, 'State', 'Nebraska'),
    (28, 'State', 'Nevada'), (29, 'State', 'New Hampshire'), (30, 'State', 'New Jersey'),
    (31, 'State', 'New Mexico'), (32, 'State', 'New York'), (33, 'State', 'North Carolina'),
    (34, 'State', 'North Dakota'), (35, 'State', 'Ohio'), (36, 'State', 'Oklahoma'),
    (37, 'State', 'Oregon'), (38, 'State', 'Pennsylvania'), (39, 'State', 'Rhode Island'),
    (40, 'State', 'South Carolina'), (41, 'State', 'South Dakota'), (42, 'State', 'Tennessee'),
    (43, 'State', 'Texas'), (44, 'State', 'Utah'), (45, 'State', 'Vermont'),
    (46, 'State', 'Virginia'), (47, 'State', 'Washington'), (48, 'State', 'West Virginia'),
    (49, 'State', 'Wisconsin'), (50, 'State', 'Wyoming'),
    (51, 'District', 'District of Columbia'),
    (52, 'Province', 'Alberta'), (53, 'Province', 'British Columbia'), (54, 'Province', 'Manitoba'),
    (55, 'Province', 'New Brunswick'), (56, 'Province', 'Newfoundland and Labrador'),
    (57, 'Province', 'Nova Scotia'), (58, 'Province', 'Ontario'),
    (59, 'Province', 'Prince Edward Island'), (60, 'Province', 'Quebec'),
    (61, 'Province', 'Saskatchewan'),
    (62, 'Territory', 'Northwest Territories'), (63, 'Territory', 'Nunavut'), (64, 'Territory', 'Yukon');

-- Property names of the descriptor table.
INSERT INTO tblDescriptor (DescriptorID, fldDescriptor, fldUnits) VALUES
    (1, 'Body weight',          'g'),
    (2, 'Food ingestion rate',  'g/day'),
    (3, 'Water ingestion rate', 'L/day'),
    (4, 'Inhalation rate',      'm3/day'),
    (5, 'Soil ingestion',       '% dry diet'),
    (6, 'Home range',           'ha');

-- Lookup tables the generic table editor may offer.
INSERT INTO tblTableList (TableListID, Name, ActualTableName, Field1, Field2, Field3, Label1, Label2, Label3,
                          L1IsVisible, L2IsVisible, L3IsVisible, F1IsVisible, F2IsVisible, F3IsVisible) VALUES
    (1, 'Data Type',         'tblDataType',         'DataTypeID',         'Description', NULL,          'Id:', 'Description:', NULL,           1, 1, 0, 1, 1, 0),
    (2, 'Food Group',        'tblFoodGroup',        'FoodGroupID',        'Description', NULL,          'Id:', 'Description:', NULL,           1, 1, 0, 1, 1, 0),
    (3, 'Habitat Type',      'tblHabitatType',      'HabitatTypeID',      'Type',        'Description', 'Id:', 'Type:',        'Description:', 1, 1, 1, 1, 1, 1),
    (4, 'Material Analyzed', 'tblMaterialAnalyzed', 'MaterialAnalyzedID', 'Means',       'Description', 'Id:', 'Means:',       'Description:', 1, 1, 1, 1, 1, 1),
    (5, 'Variance Type',     'tblVarianceType',     'VarianceTypeID',     'Description', NULL,          'Id:', 'Description:', NULL,           1, 1, 0, 1, 1, 0),
    (12, 'Location',         'tblLocation',         'LocationID',         'Location',    'USERID',      'Id:', 'Location:',    'User:',        1, 1, 1, 1, 1, 1);

-- ---------------------------------------------------------------------------------------------
-- Taxonomy (kingdom .. family) and what the classification picker offers per kingdom
-- ---------------------------------------------------------------------------------------------

INSERT INTO tblKingdom (KingdomID, Name, Description) VALUES
    (1, 'Animalia', 'Animals'),
    (2, 'Plantae',  'Plants');

INSERT INTO tblSubkingdom (SubkingdomID, KingdomID, Name, Description) VALUES
    (1, 1, 'Bilateria',     'Bilaterally symmetric animals'),
    (2, 2, 'Tracheobionta', 'Vascular plants');

INSERT INTO tblPhylum (PhylumID, SubkingdomID, Name, Description) VALUES
    (1, 1, 'Chordata',      'Chordates'),
    (2, 1, 'Arthropoda',    'Arthropods'),
    (3, 1, 'Annelida',      'Segmented worms'),
    (4, 1, 'Mollusca',      'Molluscs'),
    (5, 2, 'Magnoliophyta', 'Flowering plants');

INSERT INTO tblClass (ClassID, PhylumID, Name, Description) VALUES
    (1,  1, 'Aves',           'Birds'),
    (2,  1, 'Mammalia',       'Mammals'),
    (3,  1, 'Amphibia',       'Amphibians'),
    (4,  1, 'Reptilia',       'Reptiles'),
    (5,  1, 'Actinopterygii', 'Ray-finned fishes'),
    (6,  2, 'Insecta',        'Insects'),
    (7,  2, 'Malacostraca',   'Crayfish, crabs and allies'),
    (8,  3, 'Clitellata',     'Earthworms and leeches'),
    (9,  4, 'Gastropoda',     'Snails and slugs'),
    (10, 5, 'Magnoliopsida',  'Dicots'),
    (11, 5, 'Liliopsida',     'Monocots');

INSERT INTO tblOrder (OrderID, ClassID, Name, Description) VALUES
    (1,  1,  'Passeriformes',    'Perching birds'),
    (2,  1,  'Anseriformes',     'Waterfowl'),
    (3,  1,  'Accipitriformes',  'Hawks, eagles and allies'),
    (4,  1,  'Coraciiformes',    'Kingfishers and allies'),
    (5,  2,  'Rodentia',         'Rodents'),
    (6,  2,  'Carnivora',        'Carnivores'),
    (7,  2,  'Eulipotyphla',     'Shrews and moles'),
    (8,  3,  'Anura',            'Frogs and toads'),
    (9,  4,  'Testudines',       'Turtles'),
    (10, 5,  'Cypriniformes',    'Minnows and suckers'),
    (11, 6,  'Coleoptera',       'Beetles'),
    (12, 6,  'Lepidoptera',      'Butterflies and moths'),
    (13, 7,  'Decapoda',         'Crayfish, crabs and shrimps'),
    (14, 8,  'Opisthopora',      'Earthworms'),
    (15, 10, 'Rosales',          'Roses and allies'),
    (16, 11, 'Poales',           'Grasses and sedges'),
    (17, 5,  'Centrarchiformes', 'Sunfishes and basses'),
    (18, 6,  'Ephemeroptera',    'Mayflies');

INSERT INTO tblFamily (FamilyID, OrderID, Name, Description) VALUES
    (1,  1,  'Turdidae',      'Thrushes'),
    (2,  2,  'Anatidae',      'Ducks, geese and swans'),
    (3,  3,  'Accipitridae',  'Hawks and eagles'),
    (4,  4,  'Alcedinidae',   'Kingfishers'),
    (5,  5,  'Cricetidae',    'Voles, muskrats and New World mice'),
    (6,  6,  'Mustelidae',    'Weasels and allies'),
    (7,  6,  'Procyonidae',   'Raccoons and allies'),
    (8,  7,  'Soricidae',     'Shrews'),
    (9,  8,  'Ranidae',       'True frogs'),
    (10, 9,  'Chelydridae',   'Snapping turtles'),
    (11, 10, 'Cyprinidae',    'Minnows'),
    (12, 11, 'Carabidae',     'Ground beetles'),
    (13, 12, 'Noctuidae',     'Owlet moths'),
    (14, 13, 'Cambaridae',    'Crayfishes'),
    (15, 14, 'Lumbricidae',   'Earthworms'),
    (16, 15, 'Rosaceae',      'Rose family'),
    (17, 16, 'Poaceae',       'Grasses'),
    (18, 17, 'Centrarchidae', 'Sunfishes'),
    (19, 18, 'Ephemeridae',   'Burrowing mayflies');

INSERT INTO jKingdomLifestage (KingdomID, LifeStageID) VALUES
    (1, 1), (1, 2), (1, 3), (1, 4), (1, 5), (1, 6), (1, 7),
    (2, 8), (2, 9);

INSERT INTO jtblKingdomComponent (KingdomID, ComponentID) VALUES
    (1, 1), (1, 2), (1, 3),
    (2, 1), (2, 4), (2, 5), (2, 6), (2, 7), (2, 8);

-- ---------------------------------------------------------------------------------------------
-- Bibliographic sources (all invented)
-- ---------------------------------------------------------------------------------------------

INSERT INTO tblReferences (ReferenceID, fldRef_Author, fldRef_Year, fldRef_Title, fldRef_Source, DataSourceID) VALUES
    (1,  'Aldana, R. T. and P. M. Whitcombe', '1984', 'Body mass and fat reserves of migrating American robins', 'Great Lakes Bird Studies 11:201-214', 4),
    (2,  'Brenner, K. L.', '1991', 'Seasonal diet of the American robin in mixed farmland', 'Midwest Ornithological Review 27:55-68', 4),
    (3,  'Castellano, D. F., J. Okafor and L. Haines', '1996', 'Autumn and winter weights of mallards on prairie wetlands', 'Journal of Waterfowl Ecology 8:113-129', 4),
    (4,  'Delacroix, M.', '1989', 'Prey selection and body size of red-tailed hawks in agricultural landscapes', 'Raptor Field Notes 5:17-30', 1),
    (5,  'Eastwood, S. J. and T. R. Marsh', '1993', 'Foraging and body condition of belted kingfishers on small streams', 'Northeastern Naturalist Bulletin 19:77-90', 1),
    (6,  'Fairbanks, H. A.', '1987', 'Food habits of the deer mouse in old-field and woodlot habitats', 'Journal of Small Mammal Biology 14:301-312', 4),
    (7,  'Grisham, L. P., A. Nakamura and C. Voss', '1998', 'Diet and body size of American mink along a river system', 'Canadian Field Mammalogy 12:44-61', 4),
    (8,  'Holloway, E. R.', '1990', 'Water turnover and food intake of captive deer mice', 'Comparative Physiology Letters 33:190-197', 4),
    (9,  'Ibarra, J. C. and M. S. Keel', '2001', 'Allometry of energy expenditure in free-living birds and mammals', 'Ecological Energetics Review 6:1-38', 7),
    (10, 'Jansen, P. T.', '1995', 'Inhalation and drinking rates of wild vertebrates: allometric summaries', 'Wildlife Exposure Methods Report 95-2, Riverbend Environmental Institute', 7),
    (11, 'Kowalczyk, A. M. and B. Dunne', '1997', 'Soil ingestion by wildlife estimated from acid-insoluble ash in scats', 'Journal of Wildlife Contaminants 4:88-101', 4),
    (12, 'Lindqvist, O. F.', '1985', 'Energy and water content of invertebrate and vertebrate prey', 'Northern Prey Studies 2:12-29', 1),
    (13, 'Moreau, C. A. and V. Petrakis', '1992', 'Assimilation efficiency of insectivorous, granivorous and carnivorous vertebrates', 'Physiological Ecology Notes 21:233-247', 1),
    (14, 'Nordahl, T. S.', '1999', 'Trophic position of common prey in temperate food webs', 'Food Web Bulletin 9:140-158', 1),
    (15, 'Okonkwo, R. E. and S. Pelletier', '2003', 'Life history of the northern short-tailed shrew in eastern forests', 'Appalachian Mammal Journal 15:66-83', 1),
    (16, 'Prescott, W. H.', '1994', 'Growth, body size and seasonal activity of the northern leopard frog', 'Prairie Herpetology 7:25-41', 1),
    (17, 'Quintero, L. M.', '2000', 'Field notes on snapping turtle body mass and movements', 'Lake Country Herpetological Newsletter 31:4-9', 1),
    (18, 'Rasmussen, G. J. and F. Oyelaran', '1988', 'Raccoon body condition and home range in farmland', 'Journal of Mesocarnivore Research 3:55-72', 1),
    (19, 'Sorensen, B. K.', '1986', 'Moisture and energy content of fruits, seeds and foliage eaten by wildlife', 'Plant Forage Analyses 12:1-20', 1);

-- ---------------------------------------------------------------------------------------------
-- Species with their sources, body weights and measured intakes
-- ---------------------------------------------------------------------------------------------

-- Habitat texts contain the words of tblHabitatType.List, which the life-history search looks for.
INSERT INTO tblSpecies (SpeciesID, Common, Latin, TaxonID, DataSourceID, Distribution, Habitat, GenDiet, Related,
                        KingdomID, SubkingdomID, PhylumID, ClassID, OrderID, FamilyID) VALUES
    (1, 'American Robin', 'Turdus migratorius', 1, 4,
     'Breeds across most of North America from Alaska and northern Canada to southern Mexico; winters in the southern half of the range.',
     'Open forest, forest edges, farmland hedgerows (agricultural land), suburban lawns and parks.',
     'Earthworms and ground-dwelling insects in spring and summer; fruit and berries in late summer and winter.',
     'Varied Thrush, Hermit Thrush, Wood Thrush.',
     1, 1, 1, 1, 1, 1),
    (2, 'Mallard', 'Anas platyrhynchos', 1, 4,
     'Throughout North America; breeds mainly in the prairie pothole region and the boreal forest.',
     'Wetland, marsh, lake and pond margins, riparian areas and flooded agricultural fields.',
     'Seeds of aquatic plants, waste grain and aquatic invertebrates, which dominate in the breeding season.',
     'American Black Duck, Mottled Duck, Gadwall.',
     1, 1, 1, 1, 2, 2),
    (3, 'Red-tailed Hawk', 'Buteo jamaicensis', 1, 1,
     'From central Alaska and Canada south through Central America; northern birds move south in winter.',
     'Open agricultural land, grassland, forest edges and riparian woodland.',
     'Small mammals such as voles, mice and ground squirrels; also birds, snakes and large insects.',
     'Red-shouldered Hawk, Swainson''s Hawk, Rough-legged Hawk.',
     1, 1, 1, 1, 3, 3),
    (4, 'Belted Kingfisher', 'Megaceryle alcyon', 1, 1,
     'Breeds across Canada and the United States; winters wherever the water stays open.',
     'Streams, rivers, lake and pond shores (riparian); nests in burrows in earthen banks.',
     'Small fish; also crayfish, frogs and aquatic insects.',
     'Green Kingfisher, Ringed Kingfisher.',
     1, 1, 1, 1, 4, 4),
    (5, 'Deer Mouse', 'Peromyscus maniculatus', 2, 4,
     'Most of North America from the boreal forest to central Mexico.',
     'Grassland, old fields, agricultural land, forest and shrubland.',
     'Seeds, insect larvae and beetles, fruit and some green vegetation.',
     'White-footed Mouse, Cactus Mouse.',
     1, 1, 1, 2, 5, 5),
    (6, 'American Mink', 'Neogale vison', 2, 4,
     'Throughout Canada and most of the United States except the arid southwest.',
     'Riparian areas along streams and rivers, lake shores and wetland margins.',
     'Fish, small mammals such as muskrats and voles, crayfish, frogs and waterbirds.',
     'Long-tailed Weasel, North American River Otter.',
     1, 1, 1, 2, 6, 6),
    (7, 'Northern Short-tailed Shrew', 'Blarina brevicauda', 2, 1,
     'Southeastern Canada and the eastern United States west to the Great Plains.',
     'Forest with deep leaf litter, grassland edges and wetland margins.',
     'Earthworms, insects and their larvae, snails and small vertebrates; some seeds and fungi.',
     'Southern Short-tailed Shrew, Masked Shrew.',
     1, 1, 1, 2, 7, 8),
    (8, 'Raccoon', 'Procyon lotor', 2, 1,
     'Southern Canada, the United States and Central America.',
     'Riparian forest, wetland edges, agricultural land and urban areas.',
     'Omnivorous: crayfish, frogs, fish, insects, fruit, nuts, grain and refuse.',
     'Ringtail, White-nosed Coati.',
     1, 1, 1, 2, 6, 7),
    (9, 'Northern Leopard Frog', 'Lithobates pipiens', 3, 1,
     'Southern Canada and the northern and central United States.',
     'Wetland, marsh and pond margins in summer, wet meadows and grassland; overwinters on lake and stream bottoms.',
     'Insects, spiders, snails and other invertebrates; occasionally small vertebrates.',
     'Southern Leopard Frog, Pickerel Frog.',
     1, 1, 1, 3, 8, 9),
    (10, 'Common Snapping Turtle', 'Chelydra serpentina', 4, 6,
     'Southern Canada and the eastern two-thirds of the United States.',
     'Permanent lake, pond, river and wetland waters with soft bottoms and plenty of vegetation.',
     'Aquatic plants, invertebrates, fish, frogs, birds and carrion.',
     'Alligator Snapping Turtle.',
     1, 1, 1, 4, 9, 10);

INSERT INTO jtblSpeciesReference (SpeciesID, ReferenceID, IsDistribution, IsHabitat, IsDiet, IsRelated) VALUES
    (1, 1, 1, 1, 0, 0), (1, 2, 0, 1, 1, 0), (1, 9, 0, 0, 0, 1),
    (2, 3, 1, 1, 1, 0),
    (3, 4, 1, 1, 1, 1),
    (4, 5, 1, 1, 1, 0),
    (5, 6, 1, 1, 1, 0), (5, 8, 0, 0, 1, 0),
    (6, 7, 1, 1, 1, 1),
    (7, 15, 1, 1, 1, 1),
    (8, 18, 1, 1, 1, 0),
    (9, 16, 1, 1, 1, 1),
    (10, 17, 1, 1, 0, 0);

-- Body weights in grams.
INSERT INTO tblWeight (WeightID, SpeciesID, Mean, Min, Max, Sample, VarianceTypeID, VarValue, StatusID, GenderID,
                       LifestageID, HabitatTypeID, BegMonthID, EndMonthID, Location, Region, Latitude, Longitude,
                       Notes, DataSourceID, ReferenceID) VALUES
    (1,  1,  78.5,  68.0,  91.2,  24,  1, 5.9,  2, 4, 7, 1, 4,  6,  'Oak Hollow Field Station', 'Great Lakes', '42.41', '-85.40', 'Spring migrants and breeding birds, mist-netted.', 4, 1),
    (2,  1,  76.2,  64.8,  88.5,  19,  1, 6.3,  2, 5, 7, 1, 4,  6,  'Oak Hollow Field Station', 'Great Lakes', '42.41', '-85.40', 'Spring migrants and breeding birds, mist-netted.', 4, 1),
    (3,  2,  1246,  1050,  1420,  36,  1, 88,   2, 4, 7, 2, 10, 12, 'Stony Slough pothole complex', 'Northern Plains', '47.10', '-99.30', 'Hunter-shot birds weighed whole.', 4, 3),
    (4,  2,  1082,  930,   1260,  41,  1, 79,   2, 5, 7, 2, 10, 12, 'Stony Slough pothole complex', 'Northern Plains', '47.10', '-99.30', 'Hunter-shot birds weighed whole.', 4, 3),
    (5,  3,  1028,  895,   1170,  14,  2, 31,   2, 4, 7, 6, 1,  3,  'Miller County farmland', 'Corn Belt', '41.95', '-93.10', 'Wintering adults trapped and released.', 1, 4),
    (6,  3,  1224,  1060,  1390,  17,  2, 36,   2, 5, 7, 6, 1,  3,  'Miller County farmland', 'Corn Belt', '41.95', '-93.10', 'Wintering adults trapped and released.', 1, 4),
    (7,  4,  148.2, 131.0, 167.0, 11,  1, 9.8,  2, 1, 7, 3, 5,  8,  'Tamarack Creek', 'Northeast', '42.88', '-76.05', NULL, 1, 5),
    (8,  5,  19.6,  14.8,  25.3,  112, 1, 2.4,  2, 1, 7, 4, 5,  9,  'Hadley Old Field', 'Ohio Valley', '40.12', '-82.95', 'Live-trapped; pregnant females excluded.', 4, 6),
    (9,  5,  21.4,  17.9,  26.0,  30,  1, 2.1,  1, 1, 7, 9, 1,  12, 'Laboratory colony', NULL, NULL, NULL, 'Third-generation colony on standard chow.', 4, 8),
    (10, 6,  1042,  890,   1230,  22,  1, 95,   2, 4, 7, 3, 10, 2,  'Grand River floodplain', 'Lower Great Lakes', '43.40', '-80.35', 'Trapper-caught animals.', 4, 7),
    (11, 6,  612,   520,   705,   18,  1, 54,   2, 5, 7, 3, 10, 2,  'Grand River floodplain', 'Lower Great Lakes', '43.40', '-80.35', 'Trapper-caught animals.', 4, 7),
    (12, 7,  21.8,  16.5,  28.9,  47,  1, 2.9,  2, 1, 7, 1, 5,  10, 'Laurel Ridge State Forest', 'Appalachians', '40.05', '-79.25', NULL, 1, 15),
    (13, 8,  6750,  5200,  8900,  29,  1, 980,  2, 4, 7, 6, 9,  11, 'Clear Fork farms', 'Corn Belt', '40.70', '-83.60', 'Autumn weights, before winter fat loss.', 1, 18),
    (14, 8,  5640,  4300,  7200,  33,  1, 850,  2, 5, 7, 6, 9,  11, 'Clear Fork farms', 'Corn Belt', '40.70', '-83.60', 'Autumn weights, before winter fat loss.', 1, 18),
    (15, 9,  31.2,  18.4,  52.7,  58,  1, 8.6,  2, 1, 7, 2, 5,  8,  'Sand Lake marshes', 'Northern Plains', '45.70', '-98.20', NULL, 1, 16),
    (16, 9,  4.8,   2.1,   9.5,   40,  1, 1.9,  2, 1, 5, 2, 7,  9,  'Sand Lake marshes', 'Northern Plains', '45.70', '-98.20', 'Newly metamorphosed frogs.', 1, 16),
    (17, 10, 5870,  2900,  9800,  21,  1, 1780, 2, 1, 7, 7, 6,  9,  'Mirror Lake', 'Upper Midwest', '44.95', '-89.70', 'Adults trapped in hoop nets.', 1, 17);

INSERT INTO tblIntakeMeasured (IntakeMeasuredID, SpeciesID, IntakeTypeID, UnitsID, GenderID, StatusID, Mean, Min, Max,
                               Sample, VarianceTypeID, VarValue, Note, DataSourceID, ReferenceID) VALUES
    (1, 5, 2, 2, 1, 1, 0.0061, 0.0040, 0.0089, 18, 1, 0.0011, 'Laboratory colony, water ad libitum at 22 C.', 4, 8),
    (2, 5, 3, 3, 1, 1, 10.6,   8.1,    13.9,   18, 1, 1.4,    'Food intake converted to energy with the gross energy of the chow.', 4, 8),
    (3, 5, 1, 1, 1, 1, NULL,   0.019,  0.031,  4,  6, NULL,   'Range of resting and active values only.', 4, 8),
    (4, 1, 3, 3, 1, 2, 49.8,   41.0,   61.5,   9,  2, 2.7,    'Doubly labelled water, breeding adults.', 1, 9),
    (5, 1, 1, 1, 1, 1, 0.057,  0.049,  0.066,  5,  1, 0.006,  'Resting birds in respirometry chambers.', 1, 10),
    (6, 6, 3, 3, 4, 1, 231,    198,    265,    6,  1, 24,     'Captive adult males fed fish.', 1, 7),
    (7, 6, 2, 2, 5, 1, 0.046,  0.031,  0.062,  6,  1, 0.009,  'Captive adult females, moist diet.', 1, 7),
    (8, 2, 2, 2, 1, 1, 0.061,  0.044,  0.083,  10, 1, 0.012,  'Penned birds, grain diet.', 4, 3);

-- ---------------------------------------------------------------------------------------------
-- Exposure factors of food items
-- ---------------------------------------------------------------------------------------------

-- Moisture content (percent water) of food items.
INSERT INTO tblWaterConversion (WaterConversionID, Item, Genus, Species, Comments, FoodGroupID, HabitatTypeID,
                                DataSourceID, ReferenceID, Mean, Min, Max, VarValue, Sample, VarianceTypeID,
                                KingdomID, SubkingdomID, PhylumID, ClassID, OrderID, FamilyID, LifestageID, ComponentID) VALUES
    (1,  'Earthworms',             'Lumbricus',  'terrestris',     'Fresh weight minus oven-dry weight.', 1, 4, 4, 12, 82.5, 78.6, 86.0, 2.1, 12, 1, 1, 1, 3, 8,  14, 15, 7, 1),
    (2,  'Ground beetles (adult)', 'Harpalus',   NULL,             'Fresh weight minus oven-dry weight.', 1, 4, 1, 12, 63.5, 57.8, 69.3, 3.4, 9,  1, 1, 1, 2, 6,  11, 12, 7, 1),
    (3,  'Caterpillars',           NULL,         NULL,             'Fresh weight minus oven-dry weight.', 1, 1, 4, 12, 79.0, 74.5, 83.0, 2.6, 15, 1, 1, 1, 2, 6,  12, 13, 2, 1),
    (4,  'Wild berries',           'Rubus',      NULL,             'Fresh weight minus oven-dry weight.', 7, 1, 1, 19, 83.0, 78.0, 88.4, 3.0, 20, 1, 2, 2, 5, 10, 15, 16, 9, 5),
    (5,  'Minnows',                'Pimephales', 'promelas',       'Fresh weight minus oven-dry weight.', 3, 7, 1, 12, 76.5, 73.6, 79.9, 1.8, 14, 1, 1, 1, 1, 5,  10, 11, 7, 1),
    (6,  'Voles and mice',         'Microtus',   'pennsylvanicus', 'Fresh weight minus oven-dry weight.', 6, 4, 1, 12, 69.5, 66.7, 73.0, 1.7, 11, 1, 1, 1, 1, 2,  5,  5,  7, 1),
    (7,  'Crayfish',               'Faxonius',   'virilis',        'Fresh weight minus oven-dry weight.', 2, 3, 1, 12, 76.0, 72.0, 80.2, 2.4, 10, 1, 1, 1, 2, 7,  13, 14, 7, 1),
    (8,  'Grass and forb seeds',   NULL,         NULL,             'Fresh weight minus oven-dry weight.', 8, 4, 1, 19, 11.0, 8.5,  14.8, 1.6, 16, 1, 2, 2, 5, 11, 16, 17, 9, 4),
    (9,  'Green vegetation',       NULL,         NULL,             'Fresh weight minus oven-dry weight.', 9, 4, 1, 19, 81.5, 76.1, 86.6, 2.9, 18, 1, 2, 2, 5, 11, 16, 17, 9, 6),
    (10, 'Frogs',                  'Lithobates', NULL,             'Fresh weight minus oven-dry weight.', 4, 2, 1, 12, 77.0, 74.2, 80.0, 1.5, 8,  1, 1, 1, 1, 3,  8,  9,  7, 1),
    (11, 'Sunfish',                'Lepomis',    'macrochirus',    'Fresh weight minus oven-dry weight.', 3, 7, 1, 12, 74.0, 71.0, 77.3, 1.9, 12, 1, 1, 1, 1, 5,  17, 18, 5, 1),
    (12, 'Mayfly nymphs',          'Hexagenia',  'limbata',        'Fresh weight minus oven-dry weight.', 2, 7, 1, 12, 80.0, 76.4, 83.9, 2.2, 9,  1, 1, 1, 2, 6,  18, 19, 2, 1);

-- Gross energy in kcal per gram wet and dry weight; the wet value is the dry value times the
-- dry fraction of the linked moisture row.
INSERT INTO tblGrossEnergy (GrossEnergyID, Item, Comments, DataSourceID, ReferenceID, WET_WT_KCALG, Min_W, Max_W,
                            Variance_ww, DRY_WT_KCALG, Min_D, Max_D, Variance_dw, Sample, VarianceTypeID,
                            WaterConversionID, WaterPercent, WaterPercentDS, FoodGroupID, KingdomID, SubkingdomID,
                            PhylumID, ClassID, OrderID, FamilyID, LifestageID, ComponentID) VALUES
    (1,  'Earthworms',             'Bomb calorimetry of whole samples.', 1, 12, 0.79, 0.72, 0.85, 0.006, 4.5, 4.14, 4.86, 0.18, 12, 1, 1,  82.5, 4, 1, 1, 1, 3, 8,  14, 15, 7, 1),
    (2,  'Ground beetles (adult)', 'Bomb calorimetry of whole samples.', 1, 12, 2.04, 1.88, 2.21, 0.029, 5.6, 5.15, 6.05, 0.22, 9,  1, 2,  63.5, 1, 1, 1, 1, 2, 6,  11, 12, 7, 1),
    (3,  'Caterpillars',           'Bomb calorimetry of whole samples.', 1, 12, 1.09, 1.00, 1.18, 0.009, 5.2, 4.78, 5.62, 0.21, 15, 1, 3,  79.0, 4, 1, 1, 1, 2, 6,  12, 13, 2, 1),
    (4,  'Wild berries',           'Bomb calorimetry of whole samples.', 1, 19, 0.73, 0.67, 0.79, 0.005, 4.3, 3.96, 4.64, 0.17, 20, 1, 4,  83.0, 1, 7, 2, 2, 5, 10, 15, 16, 9, 5),
    (5,  'Minnows',                'Bomb calorimetry of whole samples.', 1, 12, 1.18, 1.08, 1.27, 0.011, 5.0, 4.6,  5.4,  0.2,  14, 1, 5,  76.5, 1, 3, 1, 1, 1, 5,  10, 11, 7, 1),
    (6,  'Voles and mice',         'Bomb calorimetry of whole samples.', 1, 12, 1.62, 1.49, 1.74, 0.020, 5.3, 4.88, 5.72, 0.21, 11, 1, 6,  69.5, 1, 6, 1, 1, 1, 2,  5,  5,  7, 1),
    (7,  'Crayfish',               'Bomb calorimetry of whole samples.', 1, 12, 0.86, 0.79, 0.93, 0.008, 3.6, 3.31, 3.89, 0.14, 10, 1, 7,  76.0, 1, 2, 1, 1, 2, 7,  13, 14, 7, 1),
    (8,  'Grass and forb seeds',   'Bomb calorimetry of whole samples.', 1, 19, 4.27, 3.93, 4.61, 0.150, 4.8, 4.42, 5.18, 0.19, 16, 1, 8,  11.0, 1, 8, 2, 2, 5, 11, 16, 17, 9, 4),
    (9,  'Green vegetation',       'Bomb calorimetry of whole samples.', 1, 19, 0.78, 0.71, 0.84, 0.006, 4.2, 3.86, 4.54, 0.17, 18, 1, 9,  81.5, 1, 9, 2, 2, 5, 11, 16, 17, 9, 6),
    (10, 'Frogs',                  'Bomb calorimetry of whole samples.', 1, 12, 1.06, 0.97, 1.14, 0.010, 4.6, 4.23, 4.97, 0.18, 8,  1, 10, 77.0, 1, 4, 1, 1, 1, 3,  8,  9,  7, 1),
    (11, 'Sunfish',                'Bomb calorimetry of whole samples.', 1, 12, 1.33, 1.22, 1.43, 0.014, 5.1, 4.69, 5.51, 0.2,  12, 1, 11, 74.0, 1, 3, 1, 1, 1, 5,  17, 18, 5, 1),
    (12, 'Mayfly nymphs',          'Bomb calorimetry of whole samples.', 1, 12, 1.00, 0.92, 1.08, 0.008, 5.0, 4.6,  5.4,  0.2,  9,  1, 12, 80.0, 1, 2, 1, 1, 2, 6,  18, 19, 2, 1);

-- Trophic level of food items (1 = plants).
INSERT INTO tblTrophicLevel (TrophicLevelID, Item, Genus, Species, Notes, TrophicLevel, Min, Max, VarValue, Sample,
                             VarianceTypeID, HabitatTypeID, DataSourceID, ReferenceID, KingdomID, SubkingdomID,
                             PhylumID, ClassID, OrderID, FamilyID, LifestageID, ComponentID) VALUES
    (1, 'Earthworms', 'Lumbricus', 'terrestris', 'Feeds on decaying plant matter in soil.', 2.0, 1.7, 2.3, 0.2, 6, 1, 4, 1, 14, 1, 1, 3, 8, 14, 15, 7, 1),
    (2, 'Ground beetles (adult)', 'Harpalus', NULL, 'Mixed predator and seed eater.', 2.8, 2.5, 3.1, 0.2, 6, 1, 4, 1, 14, 1, 1, 2, 6, 11, 12, 7, 1),
    (3, 'Caterpillars', NULL, NULL, 'Leaf-feeding larvae.', 2.0, 1.7, 2.3, 0.2, 6, 1, 1, 1, 14, 1, 1, 2, 6, 12, 13, 2, 1),
    (4, 'Wild berries', 'Rubus', NULL, 'Primary producer.', 1.0, 1.0, 1.0, 0.0, 1, 1, 1, 1, 14, 2, 2, 5, 10, 15, 16, 9, 5),
    (5, 'Minnows', 'Pimephales', 'promelas', 'Eats algae, detritus and small invertebrates.', 3.1, 2.8, 3.4, 0.2, 6, 1, 7, 1, 14, 1, 1, 1, 5, 10, 11, 7, 1),
    (6, 'Voles and mice', 'Microtus', 'pennsylvanicus', 'Mostly herbivorous; some insects.', 2.4, 2.1, 2.7, 0.2, 6, 1, 4, 1, 14, 1, 1, 1, 2, 5, 5, 7, 1),
    (7, 'Crayfish', 'Faxonius', 'virilis', 'Omnivore and scavenger.', 2.4, 2.1, 2.7, 0.2, 6, 1, 3, 1, 14, 1, 1, 2, 7, 13, 14, 7, 1),
    (8, 'Grass and forb seeds', NULL, NULL, 'Primary producer.', 1.0, 1.0, 1.0, 0.0, 1, 1, 4, 1, 14, 2, 2, 5, 11, 16, 17, 9, 4),
    (9, 'Green vegetation', NULL, NULL, 'Primary producer.', 1.0, 1.0, 1.0, 0.0, 1, 1, 4, 1, 14, 2, 2, 5, 11, 16, 17, 9, 6),
    (10, 'Frogs', 'Lithobates', NULL, 'Eats insects and other invertebrates.', 3.0, 2.7, 3.3, 0.2, 6, 1, 2, 1, 14, 1, 1, 1, 3, 8, 9, 7, 1),
    (11, 'Sunfish', 'Lepomis', 'macrochirus', 'Eats aquatic insects and small fish.', 3.4, 3.1, 3.7, 0.2, 6, 1, 7, 1, 14, 1, 1, 1, 5, 17, 18, 5, 1),
    (12, 'Mayfly nymphs', 'Hexagenia', 'limbata', 'Filters and gathers fine detritus.', 2.2, 1.9, 2.5, 0.2, 6, 1, 7, 1, 14, 1, 1, 2, 6, 18, 19, 2, 1);

-- Assimilation efficiency (percent of ingested energy) of consumer groups eating a food.
INSERT INTO tblAE (AEID, ConsumerName, ConsumerGenus, ConsumerSpecies, TaxonID, FoodName, FoodGenus, FoodSpecies,
                   FoodGroupID, Comments, DataSourceID, ReferenceID, Mean, Min, Max, VarValue, Sample, VarianceTypeID,
                   KingdomID, SubkingdomID, PhylumID, ClassID, OrderID, FamilyID, LifestageID, ComponentID) VALUES
    (1,  'Passerine birds',     NULL,      NULL,    1, 'Earthworms',            'Lumbricus', NULL, 1, 'Feeding trials with captive thrushes.', 4, 13, 76.0, 70.0, 81.0, 3.9, 6,  1, 1, 1, 3, 8,    14,   15,   7,    1),
    (2,  'Passerine birds',     NULL,      NULL,    1, 'Insects',               NULL,        NULL, 1, NULL,                                    1, 13, 70.0, 63.0, 78.0, 4.8, 9,  1, 1, 1, 2, 6,    NULL, NULL, NULL, 1),
    (3,  'Passerine birds',     NULL,      NULL,    1, 'Fruit',                 NULL,        NULL, 7, 'Low for fruit with large seeds.',       1, 13, 66.0, 53.0, 75.0, 7.1, 7,  1, 2, 2, 5, 10,   NULL, NULL, 9,    5),
    (4,  'Fish-eating birds',   NULL,      NULL,    1, 'Fish',                  NULL,        NULL, 3, NULL,                                    1, 13, 80.0, 76.0, 84.0, 2.6, 5,  1, 1, 1, 1, 5,    NULL, NULL, NULL, 1),
    (5,  'Raptors',             'Buteo',   NULL,    1, 'Small mammals',         NULL,        NULL, 6, 'Pellet-corrected values.',              1, 13, 77.0, 73.0, 81.0, 2.9, 8,  1, 1, 1, 1, 2,    NULL, NULL, 7,    1),
    (6,  'Waterfowl',           'Anas',    NULL,    1, 'Aquatic invertebrates', NULL,        NULL, 2, NULL,                                    1, 13, 75.0, 68.0, 82.0, 4.4, 6,  1, 1, 1, 2, NULL, NULL, NULL, NULL, 1),
    (7,  'Small mammals',       NULL,      NULL,    2, 'Seeds',                 NULL,        NULL, 8, NULL,                                    4, 13, 83.0, 78.0, 88.0, 3.1, 11, 1, 2, 2, 5, NULL, NULL, NULL, 9,    4),
    (8,  'Small mammals',       NULL,      NULL,    2, 'Insects',               NULL,        NULL, 1, NULL,                                    4, 13, 86.0, 82.0, 90.0, 2.5, 6,  1, 1, 1, 2, 6,    NULL, NULL, NULL, 1),
    (9,  'Small mammals',       NULL,      NULL,    2, 'Green vegetation',      NULL,        NULL, 9, 'Fibre lowers the efficiency.',          4, 13, 59.0, 47.0, 68.0, 6.4, 9,  1, 2, 2, 5, NULL, NULL, NULL, 9,    6),
    (10, 'Carnivorous mammals', NULL,      NULL,    2, 'Fish',                  NULL,        NULL, 3, NULL,                                    1, 13, 90.0, 87.0, 93.0, 1.8, 4,  1, 1, 1, 1, 5,    NULL, NULL, NULL, 1),
    (11, 'Carnivorous mammals', 'Neogale', 'vison', 2, 'Small mammals',         NULL,        NULL, 6, 'Captive mink.',                         1, 13, 85.0, 81.0, 89.0, 2.7, 6,  1, 1, 1, 1, 2,    NULL, NULL, 7,    1),
    (12, 'Carnivorous mammals', NULL,      NULL,    2, 'Crayfish',              'Faxonius',  NULL, 2, 'Exoskeleton passes undigested.',        1, 13, 72.0, 64.0, 79.0, 5.2, 4,  1, 1, 1, 2, 7,    13,   14,   7,    1),
    (13, 'Carnivorous mammals', NULL,      NULL,    2, 'Amphibians',            NULL,        NULL, 4, NULL,                                    1, 13, 86.0, 82.0, 90.0, 2.9, 3,  1, 1, 1, 1, 3,    NULL, NULL, NULL, 1);

-- ---------------------------------------------------------------------------------------------
-- Reference diets and their items
-- ---------------------------------------------------------------------------------------------

-- The basis of a copied diet comes from its measure term: 1 and 3 are wet, 2 dry. The robin has
-- two diets (spring and summer, autumn and winter), so a species' diets can be stepped through.
INSERT INTO tblDiet (DietID, fldDiet_ID, SpeciesID, DataTypeID, DietTypeID, DataSourceID, MeasureTermID,
                     MaterialAnalyzedID, AnalysisNotes, CollectionNotes, StateProvinceID, Region, Location,
                     Latitude, Longitude, BegMonthID, EndMonthID, LifestageID, GenderID, HabitatTypeID, ReferenceID) VALUES
    (1, 1001, 1, 1, 1, 4, 1, 1, 'Items sorted and weighed wet within six hours of collection.',
     'Adults collected in hedgerows and lawns next to farmland, 38 stomachs.', 22, 'Great Lakes',
     'Oak Hollow Field Station', '42.41', '-85.40', 4, 7, 7, 1, 1, 2),
    (2, 1002, 6, 2, 0, 4, 2, 2, 'Prey remains identified from hair, scales and bones; dry weight by correction factors.',
     'Scats collected monthly along 12 km of river bank.', 58, 'Lower Great Lakes',
     'Grand River floodplain', '43.40', '-80.35', 1, 12, 7, 1, 3, 7),
    (3, 1003, 5, 1, 1, 1, 3, 1, 'Volumes estimated by displacement.',
     'Snap-trapped adults, 64 stomachs.', 35, 'Ohio Valley',
     'Hadley Old Field', '40.12', '-82.95', 5, 9, 7, 1, 4, 6),
    (4, 1004, 1, 2, 0, 4, 2, 2, 'Seeds, skins and setae in scats identified under a microscope; dry mass by item correction factors.',
     'Scats from birds at winter roosts, orchards and hedgerows, 112 samples.', 35, 'Ohio Valley',
     'Clear Fork farms', '40.70', '-83.60', 9, 3, 7, 1, 6, 2);

-- Proportions are fractions of the diet. Each diet sums to exactly 1 on both bases, in whatever
-- order the items are added up (a copied diet is only rescaled when its sum is not exactly 1).
-- The proportions on the other basis follow from the study's basis and each item's water content,
-- to within the last of their three decimals.
INSERT INTO tblDietItem (DietItemID, DietID, ScenarioID, Name, WetValue, DryValue, Dry_Proportion, Wet_Proportion, Sample,
                         WaterConversionID, WaterPercent, WaterPercentDS, TrophicLevelID, TrophicLevel, TrophiclevelDS,
                         AEID, GrossEnergyID, KingdomID, SubkingdomID, PhylumID, ClassID, OrderID, FamilyID,
                         DataSourceID, ComponentID, LifestageID, Genus, Species, N_Unit, Comments, Bio_Availability) VALUES
    (1,  1, NULL, 'Earthworms',             41.8,  7.32,  0.301, 0.380, 38, 1,  82.5, 4, 1,  2.0, 1, 1,  1,  1, 1, 3, 8,  14, 15, 4, 1, 7, 'Lumbricus',  NULL,       'g',  'Counted from setae and gizzard rings.',  NULL),
    (2,  1, NULL, 'Ground beetles (adult)', 24.2,  8.83,  0.363, 0.220, 31, 2,  63.5, 1, 2,  2.8, 1, 2,  2,  1, 1, 2, 6,  11, 12, 4, 1, 7, 'Harpalus',   NULL,       'g',  NULL,                                     NULL),
    (3,  1, NULL, 'Caterpillars',           16.5,  3.46,  0.143, 0.150, 22, 3,  79.0, 4, 3,  2.0, 1, 2,  3,  1, 1, 2, 6,  12, 13, 4, 1, 2, NULL,         NULL,       'g',  NULL,                                     NULL),
    (4,  1, NULL, 'Wild berries',           27.5,  4.68,  0.193, 0.250, 17, 4,  83.0, 1, 4,  1.0, 1, 3,  4,  2, 2, 5, 10, 15, 16, 4, 5, 9, 'Rubus',      NULL,       'g',  'Mostly late in the collecting season.',  NULL),
    (5,  2, NULL, 'Minnows',                191.5, 45.0,  0.450, 0.478, 51, 5,  76.5, 1, 5,  3.1, 1, 10, 5,  1, 1, 1, 5,  10, 11, 4, 1, 7, 'Pimephales', 'promelas', 'g',  NULL,                                     NULL),
    (6,  2, NULL, 'Voles and mice',         81.6,  24.9,  0.249, 0.203, 37, 6,  69.5, 1, 6,  2.4, 1, 11, 6,  1, 1, 1, 2,  5,  5,  4, 1, 7, 'Microtus',   NULL,       'g',  'Includes young muskrats.',               NULL),
    (7,  2, NULL, 'Crayfish',               83.3,  20.0,  0.200, 0.208, 29, 7,  76.0, 1, 7,  2.4, 1, 12, 7,  1, 1, 2, 7,  13, 14, 4, 1, 7, 'Faxonius',   NULL,       'g',  'Most frequent in late summer.',          NULL),
    (8,  2, NULL, 'Frogs',                  43.9,  10.1,  0.101, 0.111, 14, 10, 77.0, 1, 10, 3.0, 1, 13, 10, 1, 1, 1, 3,  8,  9,  4, 1, 7, 'Lithobates', NULL,       'g',  NULL,                                     NULL),
    (9,  3, NULL, 'Grass and forb seeds',   50.0,  44.50, 0.817, 0.500, 64, 8,  11.0, 1, 8,  1.0, 1, 7,  8,  2, 2, 5, 11, 16, 17, 1, 4, 9, NULL,         NULL,       'mL', NULL,                                     NULL),
    (10, 3, NULL, 'Caterpillars',           30.0,  6.30,  0.115, 0.300, 41, 3,  79.0, 4, 3,  2.0, 1, 8,  3,  1, 1, 2, 6,  12, 13, 1, 1, 2, NULL,         NULL,       'mL', NULL,                                     NULL),
    (11, 3, NULL, 'Green vegetation',       20.0,  3.70,  0.068, 0.200, 35, 9,  81.5, 1, 9,  1.0, 1, 9,  9,  2, 2, 5, 11, 16, 17, 1, 6, 9, NULL,         NULL,       'mL', 'Grass blades and forb leaves.',          NULL),
    (12, 4, NULL, 'Wild berries',           82.4,  14.0,  0.700, 0.765, 27, 4,  83.0, 1, 4,  1.0, 1, 3,  4,  2, 2, 5, 10, 15, 16, 4, 5, 9, 'Rubus',      NULL,       'g',  'Also grape, sumac and hackberry fruit.', NULL),
    (13, 4, NULL, 'Earthworms',             17.1,  3.0,   0.150, 0.159, 9,  1,  82.5, 4, 1,  2.0, 1, 1,  1,  1, 1, 3, 8,  14, 15, 4, 1, 7, 'Lumbricus',  NULL,       'g',  'Taken on mild, wet days.',               NULL),
    (14, 4, NULL, 'Ground beetles (adult)', 8.2,   3.0,   0.150, 0.076, 12, 2,  63.5, 1, 2,  2.8, 1, 2,  2,  1, 1, 2, 6,  11, 12, 4, 1, 7, 'Harpalus',   NULL,       'g',  NULL,                                     NULL);

-- ---------------------------------------------------------------------------------------------
-- Allometric intake models: intake = a * (Factor * weight(g))^b * UCF, times MMF for the
-- adjusted rate. Air and water models take the weight in kilograms (unit 13), food models in
-- grams (unit 11). Model 7 was fitted in kJ/day; its UCF turns kJ into kcal.
-- ---------------------------------------------------------------------------------------------

INSERT INTO tblIntakeModel (IntakeModelID, IntakeTypeID, TaxonID, CategoryID, WtUnitsID, FinalUnitsID, EqnUnitsID,
                            ModelDescriptionID, DataSourceID, ReferenceID, a, b, MMF, UCF, r2, Sample, c, d, e, Mean_log_X) VALUES
    (1,  1, 1, 1, 13, 1, 1, 1, 7, 10, 0.431, 0.78, NULL, NULL,  0.93, 42, 0.118, 0.024, 0.061, -0.42),
    (2,  1, 2, 4, 13, 1, 1, 1, 7, 10, 0.537, 0.81, NULL, NULL,  0.96, 61, 0.097, 0.016, 0.052, -0.1),
    (3,  2, 1, 1, 13, 2, 2, 2, 7, 10, 0.063, 0.69, NULL, NULL,  0.89, 28, 0.142, 0.036, 0.074, -0.51),
    (4,  2, 2, 4, 13, 2, 2, 2, 7, 10, 0.104, 0.88, NULL, NULL,  0.95, 47, 0.105, 0.021, 0.049, -0.05),
    (5,  3, 1, 2, 11, 3, 3, 3, 7, 9,  2.45,  0.69, NULL, 1,     0.92, 39, 0.088, 0.026, 0.071, 1.62),
    (6,  3, 1, 3, 11, 3, 3, 3, 7, 9,  1.52,  0.73, NULL, 1,     0.94, 33, 0.079, 0.03,  0.066, 2.71),
    (7,  3, 1, 1, 11, 3, 3, 3, 1, 9,  9.12,  0.7,  NULL, 0.239, 0.93, 72, 0.083, 0.014, 0.043, 2.11),
    (8,  3, 2, 4, 11, 3, 3, 3, 7, 9,  0.71,  0.84, NULL, 1,     0.95, 58, 0.092, 0.017, 0.038, 2.35),
    (9,  3, 2, 5, 11, 3, 3, 3, 7, 9,  1.04,  0.77, NULL, NULL,  0.9,  24, 0.101, 0.042, 0.095, 1.48),
    (10, 3, 2, 5, 11, 3, 3, 4, 1, 9,  0.41,  0.72, 2.9,  NULL,  0.91, 30, NULL,  NULL,  NULL,  NULL),
    (11, 3, 2, 6, 11, 3, 3, 3, 7, 9,  0.58,  0.87, NULL, NULL,  0.93, 19, 0.11,  0.053, 0.089, 3.05),
    (12, 3, 1, 3, 11, 3, 3, 5, 1, 9,  1.08,  0.7,  1.3,  NULL,  0.88, 26, NULL,  NULL,  NULL,  NULL);

-- ---------------------------------------------------------------------------------------------
-- Soil ingestion (percent soil in the dry diet, from acid-insoluble ash in scats)
-- ---------------------------------------------------------------------------------------------

INSERT INTO tblSoilIngestion (SoilIngestionID, Species, TaxonID, IntakeMean, UnitsID, Sample, Ash_Scat_Mean, Ash_Scat_Min,
                              Ash_Scat_Max, Ash_Scat_VarValue, VarianceTypeID, a_Digest, b_Ash_Food, c_Ash_Soil,
                              Comments, StateProvinceID, DataSourceID, ReferenceID) VALUES
    (1, 'American Robin',    1, 9.6,  4, 14, 21.5, 14.2, 30.8, 4.9,  1, 0.62, 0.07, 0.88, 'Pooled scats of breeding adults.',                       22, 4, 11),
    (2, 'American Woodcock', 1, 11.3, 4, 9,  24.0, 17.5, 33.1, 5.2,  1, 0.6,  0.08, 0.88, 'Probes for earthworms in moist soil.',                   29, 4, 11),
    (3, 'Mallard',           1, 3.6,  4, 22, 9.8,  6.1,  14.5, 2.3,  1, 0.7,  0.05, 0.86, NULL,                                                     34, 4, 11),
    (4, 'Deer Mouse',        2, 2.3,  4, 31, 6.4,  4.0,  9.9,  1.5,  1, 0.82, 0.04, 0.87, NULL,                                                     35, 4, 11),
    (5, 'Raccoon',           2, 8.7,  4, 12, 18.7, 11.2, 27.4, 4.6,  2, 0.75, 0.06, 0.85, 'Farmland animals; some grain husks in the scats.',       35, 1, 11),
    (6, 'Red Fox',           2, 3.1,  4, 15, 8.1,  5.0,  12.9, 2.0,  1, 0.84, 0.05, 0.86, NULL,                                                     49, 1, 11),
    (7, 'Meadow Vole',       2, 2.7,  4, 27, 10.5, 7.3,  15.8, 2.4,  1, 0.55, 0.09, 0.87, NULL,                                                     23, 1, 11),
    (8, 'White-tailed Deer', 2, 1.5,  4, 8,  NULL, NULL, NULL, NULL, 7, NULL, NULL, NULL, 'Estimated from a soil tracer; ash values not reported.', 38, 1, 11);

-- ---------------------------------------------------------------------------------------------
-- Life history: narrative texts, measured values and seasonal activities
-- ---------------------------------------------------------------------------------------------

-- Ref1.. and GenRef1.. hold keys of tblReferences; unused ones stay NULL.
INSERT INTO tblLIFEHISTORYTEXT (LifeHistoryTextID, SpeciesID, LifeText_Type, LIFEHIST_TEXT, Ref1, Ref2, GenRef1) VALUES
    (1,  1, 'order/family', 'Thrushes (family Turdidae) are medium-sized songbirds of the order Passeriformes that forage on the ground and in trees for invertebrates and fruit. North American members include the bluebirds, the solitaires and the forest thrushes.', 1, NULL, 9),
    (2,  1, 'general', 'The American robin is the largest North American thrush and one of the most familiar birds of lawns, gardens and farmland. Adults weigh about 75 to 80 g; females are slightly smaller and paler than males.', 1, 2, NULL),
    (3,  1, 'general', 'Robins thrive in landscapes shaped by people, which makes them a common receptor in assessments of lawns, orchards and turf treated with pesticides.', 2, NULL, NULL),
    (4,  1, 'simspecies', 'The varied thrush of the Pacific Northwest and the wood thrush of eastern forests share the robin''s ground-foraging habits but keep more closely to forest interiors.', 9, NULL, NULL),
    (5,  1, 'food habit', 'In spring and early summer the diet is mostly earthworms and ground-dwelling insects such as beetles and caterpillars; from late summer into winter fruit makes up most of it.', 2, NULL, NULL),
    (6,  1, 'metabolism', 'Free-living adults spend roughly 45 to 55 kcal a day in the breeding season, measured with doubly labelled water.', 9, NULL, NULL),
    (7,  1, 'popdyn', 'Pairs raise two, sometimes three broods a year with three to five eggs each. About half of the adults survive from one year to the next.', 1, NULL, NULL),
    (8,  1, 'habitat', 'Robins need open ground with short vegetation to forage on, and trees, shrubs or buildings to nest in.', 2, NULL, NULL),
    (9,  1, 'home range', 'Breeding territories are small, often under half a hectare in suburbs; birds also forage on shared lawns beyond them.', 1, NULL, NULL),
    (10, 1, 'migration', 'Northern birds move south in autumn; many winter as far north as open water and fruit allow, gathering in large roosts.', 1, NULL, NULL),
    (11, 1, 'breed/social', 'Breeding begins in April in the northern states. The female builds a mud-lined cup nest and incubates for 12 to 14 days.', 1, NULL, NULL),
    (12, 1, 'molt', 'Adults molt all their feathers once a year, after breeding, between July and September.', 1, NULL, NULL),
    (13, 1, 'body size', 'Body length is about 25 cm; body mass ranges from 72 to 85 g, lowest in late winter and highest during autumn fattening.', 1, NULL, NULL),
    (14, 1, 'tempreg/daily activities', 'Birds are active from dawn to dusk, feeding most in the early morning and late afternoon; winter flocks roost together.', 1, NULL, NULL),
    (15, 5, 'general', 'The deer mouse is a small nocturnal rodent with large eyes and ears and a sharply two-coloured tail, among the most abundant mammals of North America.', 6, NULL, NULL),
    (16, 5, 'food habit', 'Seeds make up most of the diet in autumn and winter; insect larvae and other arthropods are eaten mainly in spring and summer.', 6, 8, NULL),
    (17, 5, 'metabolism', 'Captive adults eat about 10 kcal of food and drink about 6 mL of water a day.', 8, NULL, NULL),
    (18, 5, 'popdens', 'Densities range from a few animals to more than 30 per hectare, highest in autumn in old fields and grain stubble.', 6, NULL, NULL),
    (19, 5, 'home range', 'Home ranges usually cover 0.05 to 0.3 ha, more for males and where cover is sparse.', 6, NULL, NULL),
    (20, 5, 'breed/social', 'Females bear several litters a year of three to six young after a gestation of about 23 days.', 6, NULL, NULL),
    (21, 5, 'tempreg/daily activities', 'Deer mice are active at night all winter and save energy by falling into daily torpor in cold weather.', 8, NULL, NULL),
    (22, 6, 'general', 'The American mink is a semi-aquatic member of the weasel family, found along waterways across most of North America.', 7, NULL, NULL),
    (23, 6, 'food habit', 'Fish, small mammals and crayfish make up most of the diet; frogs and birds are taken in season.', 7, NULL, NULL),
    (24, 6, 'habitat', 'Mink live along streams, rivers, lake shores and marshes with dense cover on the banks.', 7, NULL, NULL),
    (25, 9, 'general', 'The northern leopard frog is a medium-sized green or brown frog with rounded dark spots, common in marshes and wet meadows.', 16, NULL, NULL),
    (26, 9, 'body size', 'Adults measure 5 to 11 cm from snout to vent and weigh 20 to 50 g; newly metamorphosed frogs weigh 3 to 6 g.', 16, NULL, NULL),
    (27, 1, 'popdens', 'Breeding densities reach 2 to 5 pairs per hectare in suburbs and orchards and are far lower in unbroken forest; winter roosts may hold thousands of birds.', 1, 2, NULL),
    (28, 1, 'tempreg/molt', 'In cold spells birds fluff their plumage and roost in dense conifers to save heat; the plumage grown in the autumn molt is denser than the worn summer plumage.', 1, NULL, 9);

-- Measured values by factor (FactorID) or population-size category (Popsize_id).
INSERT INTO tblPOPDENS (PopDensID, SpeciesID, FactorID, GenderID, LifestageID, VarianceTypeID, ReferenceID, Popsize_id,
                        fldMonthSeason, fldHabitat, location, units, mean, min, max, sd_se, minmaxtype, notes, condition_id) VALUES
    (1,  1, 3,    1, 7, 1, 2,  NULL, 'Breeding',         'Lawns and hedgerows', 'Oak Hollow Field Station', 'g/day wet',      89.0,   72.0,   105.0,  11.0,   'SD',    'From energy needs and diet.', 'wild'),
    (2,  1, 2,    1, 7, 2, 9,  NULL, 'Breeding',         'Farmland',            'Oak Hollow Field Station', 'kcal/day',       49.8,   41.0,   61.5,   2.7,    'SE',    'Doubly labelled water.', 'wild'),
    (3,  1, 4,    1, 7, 1, 10, NULL, 'Summer',           'Captive',             'Laboratory',               'L/day',          0.0112, 0.009,  0.0141, 0.0016, 'SD',    NULL, 'captive'),
    (4,  1, 7,    1, 7, 1, 1,  NULL, 'Autumn migration', 'Various',             'Oak Hollow Field Station', '% of body mass', 6.1,    2.3,    12.4,   2.8,    'SD',    'Extractable lipid.', 'wild'),
    (5,  1, 8,    1, 4, 1, 1,  NULL, 'Nestling period',  'Forest edge',         'Oak Hollow Field Station', 'g/day',          5.6,    4.1,    6.8,    0.7,    'SD',    'Days 1 to 9 after hatching.', 'wild'),
    (6,  1, 10,   1, 7, 6, 1,  NULL, 'All year',         NULL,                  NULL,                       'mm',             250,    230,    280,    NULL,   'range', NULL, 'wild'),
    (7,  1, NULL, 1, 7, 1, 1,  1,    'Breeding',         'Suburban',            'Oak Hollow Field Station', 'pairs/ha',       2.9,    1.1,    4.6,    1.0,    'SD',    NULL, 'wild'),
    (8,  1, NULL, 5, 7, 1, 1,  2,    'Breeding',         NULL,                  'Oak Hollow Field Station', 'eggs',           3.6,    2,      5,      0.7,    'SD',    NULL, 'wild'),
    (9,  1, NULL, 4, 7, 1, 1,  5,    'Breeding',         'Suburban',            'Oak Hollow Field Station', 'ha',             0.42,   0.12,   0.8,    0.17,   'SD',    'Territories of singing males.', 'wild'),
    (10, 5, 3,    1, 7, 1, 8,  NULL, 'All year',         'Captive',             'Laboratory colony',        'g/day dry',      3.4,    2.6,    4.4,    0.5,    'SD',    'Standard chow.', 'captive'),
    (11, 5, 4,    1, 7, 1, 8,  NULL, 'All year',         'Captive',             'Laboratory colony',        'L/day',          0.0061, 0.004,  0.0089, 0.0011, 'SD',    NULL, 'captive'),
    (12, 5, 5,    1, 7, 6, 10, NULL, 'All year',         'Captive',             'Laboratory',               'm3/day',         0.025,  0.019,  0.031,  NULL,   'range', NULL, 'captive'),
    (13, 5, 6,    1, 7, 1, 8,  NULL, 'All year',         'Captive',             'Laboratory colony',        'cm2',            68,     59,     77,     5,      'SD',    'Estimated from body mass.', 'captive'),
    (14, 5, 8,    1, 5, 1, 6,  NULL, 'Summer',           'Old field',           'Hadley Old Field',         'g/day',          0.28,   0.18,   0.36,   0.05,   'SD',    'Weaning to six weeks.', 'wild'),
    (15, 5, 10,   1, 7, 1, 6,  NULL, 'All year',         'Old field',           'Hadley Old Field',         'mm',             165,    140,    190,    11,     'SD',    'Total length.', 'wild'),
    (16, 5, 11,   1, 7, 6, 11, NULL, 'Summer',           'Floodplain',          'Riverside meadow',         'g/day',          0.05,   0.02,   0.09,   NULL,   'range', 'Sediment on food and fur at a flooded site.', 'wild'),
    (17, 5, 2,    1, 7, 1, 9,  NULL, 'All year',         'Various',             NULL,                       'kcal/day',       11.2,   8.9,    14.0,   1.6,    'SD',    'Field metabolic rate.', 'wild'),
    (18, 5, NULL, 1, 7, 1, 6,  1,    'Autumn',           'Old field',           'Hadley Old Field',         'mice/ha',        12.5,   3.0,    31.0,   7.4,    'SD',    NULL, 'wild'),
    (19, 5, NULL, 5, 7, 1, 6,  2,    'Spring to autumn', NULL,                  'Hadley Old Field',         'young/litter',   4.6,    3,      6,      0.9,    'SD',    NULL, 'wild'),
    (20, 5, NULL, 1, 7, 1, 6,  4,    'Summer',           'Woodlot',             'Hadley Old Field',         'ha',             0.12,   0.05,   0.3,    0.06,   'SD',    NULL, 'wild'),
    (21, 5, NULL, 1, 7, 1, 6,  6,    'Summer',           'Woodlot',             'Hadley Old Field',         'm',              45,     20,     90,     18,     'SD',    NULL, 'wild');

-- Month columns hold the month names as recorded.
INSERT INTO tblSEASON (SeasonID, SpeciesID, Activity_ID, ReferenceID, begmonth_code, peakmonth_code, endmonth_code, location, notes) VALUES
    (1,  1, 4, 1,  'March',     'April',    'May',       'Great Lakes',              'Males arrive about a week before females.'),
    (2,  1, 1, 1,  'April',     'May',      'August',    'Great Lakes',              'Two or three broods.'),
    (3,  1, 2, 2,  'April',     'April',    'July',      'Oak Hollow Field Station', NULL),
    (4,  1, 3, 1,  'April',     'May',      'July',      'Great Lakes',              NULL),
    (5,  1, 7, 1,  'July',      'August',   'September', 'Great Lakes',              'Complete molt after breeding.'),
    (6,  1, 5, 1,  'September', 'October',  'November',  'Great Lakes',              NULL),
    (7,  5, 1, 6,  'March',     'May',      'October',   'Ohio Valley',              NULL),
    (8,  5, 6, 6,  'June',      'August',   'October',   'Ohio Valley',              'Young leave the natal range at five to eight weeks.'),
    (9,  5, 9, 8,  'November',  'January',  'March',     'Laboratory',               'Torpor below about 10 C when food is short.'),
    (10, 9, 1, 16, 'April',     'April',    'June',      'Northern Plains',          'Males call from shallow wetlands.'),
    (11, 9, 6, 16, 'July',      'August',   'September', 'Northern Plains',          'Young frogs move into wet meadows.'),
    (12, 9, 8, 16, 'October',   'January',  'March',     'Northern Plains',          'Overwinters on pond and stream bottoms.');
