# What each module uses of the others (cmake/Q27Modules.cmake): GROUND the modules whose ground its ground
# uses, SCREENS what its screens use besides, a module's ground or its screens (<module>/forms). Every module
# uses main's ground, and main's screens unless those use its screens. An include of a module that is not
# declared here, directly or through a declared module, fails the build; the libraries link what is declared.

q27_add_module(arkiv)
q27_add_module(bankdata SCREENS kasseregistrering/forms kontoplan)
q27_add_module(bemerkninger GROUND udskrifter)
q27_add_module(bemerkninger2 GROUND bemerkninger)
q27_add_module(bestillingsmodul)
q27_add_module(budget
    GROUND bemerkninger kontoplan kontoplanovrige udskrifter
    SCREENS fakturering kasseregistrering kontoplan/forms lagereksport)
q27_add_module(dataoverforsel GROUND generel SCREENS budget/forms kontoplan/forms opgoerelse/forms)
q27_add_module(efaktura SCREENS dataoverforsel)
q27_add_module(fakturering GROUND bankdata SCREENS generel kasseregistrering/forms kontoplan/forms kurser udskrifter)
q27_add_module(generel)
# The printouts' overview that hovedmodul's screens open is declared with the printouts' ground and defined
# with their screens.
q27_add_module(hovedmodul
    SCREENS bankdata/forms bestillingsmodul budget generel kasseregistrering/forms kontoplan/forms kontoplanovrige
        notater opgoerelse/forms sikkerhed/forms supplerendeoplysninger udskrifter/forms)
q27_add_module(integration)
q27_add_module(kasseregistrering
    GROUND arkiv bankdata dataoverforsel generel kontokoblinger
    SCREENS bestillingsmodul fakturering kontoplan kontoplanovrige notater opgoerelse opgoerelseadmin
        opgoerelsebilleder posteringer supplerendeoplysninger udskrifter)
q27_add_module(kontokoblinger SCREENS kasseregistrering/forms kontoplan)
q27_add_module(kontoplan SCREENS bankdata/forms kasseregistrering/forms kontokoblinger/forms kontoplanovrige)
q27_add_module(kontoplanovrige)
q27_add_module(kontrol GROUND opgoerelsebilleder)
q27_add_module(kurser)
q27_add_module(lagereksport SCREENS budget/forms)
q27_add_module(main GROUND hovedmodul opsaetning sikkerhed SCREENS sikkerhed/forms)
q27_add_module(momsopgoerelse SCREENS kontoplan/forms)
q27_add_module(notater SCREENS kasseregistrering/forms)
q27_add_module(opgoerelse
    GROUND generel posteringer prisgruppe
    SCREENS bestillingsmodul fakturering kasseregistrering/forms kontokoblinger/forms kontoplan/forms kontrol
        kurser momsopgoerelse notater/forms opgoerelseadmin opgoerelsebilleder supplerendeoplysninger udskrifter)
q27_add_module(opgoerelseadmin
    SCREENS bemerkninger bemerkninger2 hovedmodul/forms kasseregistrering/forms kontokoblinger/forms
        kontoplan/forms kontrol notater opgoerelse/forms udskrifter/forms)
q27_add_module(opgoerelsebilleder GROUND kontokoblinger notater opgoerelse posteringer supplerendeoplysninger)
q27_add_module(opsaetning)
q27_add_module(posteringer GROUND generel SCREENS kasseregistrering/forms kontoplan opgoerelse/forms udskrifter)
q27_add_module(prisgruppe)
q27_add_module(reportandcalculate)
q27_add_module(sikkerhed)
q27_add_module(supplerendeoplysninger GROUND generel)
q27_add_module(udlaes)
q27_add_module(udskrifter
    GROUND fakturering reportandcalculate
    SCREENS bemerkninger bestillingsmodul budget/forms kasseregistrering/forms kontokoblinger/forms
        kontoplan/forms notater opgoerelse/forms opgoerelsebilleder)
q27_add_module(userassistance)
