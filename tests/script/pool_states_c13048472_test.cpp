// States for the group selections of the Ritual pair search, the Graveyard-and-field absorber, the
// call of two Level 9 partners, the supreme Dragon of three kinds and the Cyberse Link returner.
#include "card_script.h"
#include "pool_states.h"

namespace {

constexpr Passcode kPairSearch = 13048472, kAbsorber = 14466224, kNines = 14604710,
                   kSupreme = 16306932, kCyberseReturner = 16684346;
// A Ritual Spell and the Ritual Monster that it names, and others that name or are named by cards
// that are not there.
constexpr Passcode kRitualSpell = 17888577, kRitualMonster = 34072799, kNamingRitual = 26932788,
                   kLevelThreeRitual = 99414168;

// Moves every monster the player controls to the Graveyard, leaving the Monster Zones free.
void ClearMonsterZones(PoolStage& stage, Player player) {
  for (Card monster : Duel::GetFieldGroup(player, LOCATION_MZONE, LOCATION_NONE)) {
    stage.move(monster, player, LOCATION_GRAVE, POS_FACEUP);
  }
}

const bool registered = RegisterPoolStates({
    // Twenty copies of the Ritual Spell in the Deck, and forty Ritual Monsters in the Deck and the
    // Graveyard, of which only one is the monster that it names.
    {.card = kPairSearch,
     .effect = 1,
     .board = 1,
     .prepare =
         [](PoolStage& stage) {
           const Player me = stage.card.GetControler();
           for (int i = 0; i < 20; ++i) stage.lay_card(me, LOCATION_DECK, kRitualSpell);
           const PrintedData other = {.type = TYPE_MONSTER | TYPE_RITUAL | TYPE_EFFECT,
                                      .attribute = ATTRIBUTE_EARTH,
                                      .race = RACE_WARRIOR,
                                      .level = 6,
                                      .attack = 1000,
                                      .defense = 1000};
           for (Location pile : {LOCATION_DECK, LOCATION_GRAVE}) {
             for (int i = 0; i < 18; ++i) stage.lay(me, pile, other);
           }
           stage.lay_card(me, LOCATION_DECK, kNamingRitual);
           stage.lay_card(me, LOCATION_GRAVE, kNamingRitual);
           stage.lay_card(me, LOCATION_GRAVE, kLevelThreeRitual);
           stage.lay_card(me, LOCATION_GRAVE, kRitualMonster);
         }},
    // Under the rule that banishes from the field in place of the Graveyard: three of a full field
    // of seven, the Extra Monster Zones among them.
    {.card = kAbsorber,
     .effect = 3,
     .board = 0,
     .prepare =
         [](PoolStage& stage) {
           const Player me = stage.card.GetControler();
           const Card source = stage.lay(me, LOCATION_REMOVED, {.type = TYPE_SPELL});
           PlayerEffect(source, CARD_SPIRIT_ELIMINATION, Side::You).RegisterFor(me);
         }},
    // A face-up Level 9 Dragon to target, and a Deck of forty Level 9 partners, thirty-six of them
    // of one name.
    {.card = kNines,
     .effect = 1,
     .board = 1,
     .prepare =
         [](PoolStage& stage) {
           const Player me = stage.card.GetControler();
           const auto nine = [](Race race, Attribute attribute) {
             return PrintedData{.type = TYPE_MONSTER | TYPE_EFFECT,
                                .attribute = attribute,
                                .race = race,
                                .level = 9,
                                .attack = 2500,
                                .defense = 2000};
           };
           stage.lay(me, LOCATION_MZONE, nine(RACE_DRAGON, ATTRIBUTE_LIGHT));
           constexpr Race kTypes[] = {RACE_FIEND, RACE_WARRIOR, RACE_AQUA, RACE_BEAST,
                                      RACE_MACHINE};
           constexpr Attribute kAttributes[] = {ATTRIBUTE_DARK, ATTRIBUTE_EARTH, ATTRIBUTE_WATER,
                                                ATTRIBUTE_FIRE, ATTRIBUTE_WIND};
           Passcode alike = 0;
           for (int i = 0; i < 40; ++i) {
             PrintedData partner = nine(kTypes[i % 5], kAttributes[i / 5 % 5]);
             partner.attack = 100 * i;
             if (i > 4) partner.alias = alike;
             const Card laid = stage.lay(me, LOCATION_DECK, partner);
             if (i == 4) alike = laid.GetCode();
           }
         }},
    // A full field of seven Dragons, each a Fusion, a Synchro and an Xyz Monster, two of them in
    // the Extra Monster Zones, so that each of the three pools holds all seven.
    {.card = kSupreme,
     .effect = 8,
     .board = 0,
     .prepare =
         [](PoolStage& stage) {
           const Player me = stage.card.GetControler();
           ClearMonsterZones(stage, me);
           for (int i = 0; i < 7; ++i) {
             stage.lay(me, LOCATION_MZONE,
                       {.type = TYPE_MONSTER | TYPE_FUSION | TYPE_SYNCHRO | TYPE_XYZ | TYPE_EFFECT,
                        .attribute = ATTRIBUTE_DARK,
                        .race = RACE_DRAGON,
                        .level = 4 + i,
                        .attack = 2000,
                        .defense = 2000});
           }
         }},
    // In the Graveyard, to be banished, beside forty Link Monsters of other Types, two of them
    // Cyberse.
    {.card = kCyberseReturner,
     .effect = 3,
     .board = 1,
     .prepare =
         [](PoolStage& stage) {
           const Player me = stage.card.GetControler();
           stage.move(stage.card, me, LOCATION_GRAVE, POS_FACEUP);
           for (int i = 0; i < 40; ++i) {
             const bool cyberse = i == 17 || i == 33;
             stage.lay(me, LOCATION_GRAVE,
                       {.type = TYPE_MONSTER | TYPE_EFFECT | TYPE_LINK,
                        .attribute = ATTRIBUTE_EARTH,
                        .race = cyberse ? RACE_CYBERSE : Race(1u << (i % 23)),
                        .level = 2,
                        .attack = 100 * i,
                        .markers = LINK_MARKER_BOTTOM_LEFT | LINK_MARKER_BOTTOM_RIGHT});
           }
         }},
});

}  // namespace
