/*
 * Plays short scripted duels and checks what a set of Lightsworn cards do in them. A test places
 * cards on a Board, starts one action such as Activate, Attack, SpecialSummon or EndTurn, and
 * chains the expected offers and answers to it in the order the duel reaches them. Resolve comes
 * last, and the state is read after it. Meanwhile changes the duel between an activation and its
 * resolution, while Inspect looks at the pending chain. Duel queries take no Board, so a test that
 * builds a second one does not go back to the first.
 */
#include "attacker_target.h"
#include "board.h"

namespace {

// Place takes one of these passcodes for a card with its own effects, or a Plain for a card made
// up of just the listed properties. kBarrier serves a second purpose: it is also the key under
// which the barrier tests look up the card's flag effect.
constexpr Passcode kWarrior = 2420921, kPriestess = 10071151, kSynchro = 18843291,
                   kDragon = 19959563, kFlip = 21502796, kPiercer = 21785144, kBarrier = 22201234,
                   kAngel = 22624373, kReturner = 24037702, kNegator = 25218587, kXyz = 30100551,
                   kEquip = 30502181;

// Lightsworn by setcode alone, so it can be a material, fuel or a candidate without bringing an
// effect into the test. Its Type is left at the default, Warrior, and the test of candidates
// sharing a Type depends on that.
const Plain kLightsworn = {.type = TYPE_MONSTER | TYPE_EFFECT, .setcodes = {SET_LIGHTSWORN}};
// The counterpart that carries the setcode without being a monster. Tests put it beside real
// candidates to show whether an effect asks for Lightsworn cards or for Lightsworn monsters.
const Plain kLightswornSpell = {.type = TYPE_SPELL, .setcodes = {SET_LIGHTSWORN}};

// Counts the cards in that player's own Graveyard. Cards of the other player that are destroyed
// land in the other Graveyard, so tests can read this number as the exact size of a mill.
int Grave(Player player) { return Duel::GetFieldGroupCount(player, LOCATION_GRAVE); }

// Copies of one name count once; only the controller's own Graveyard counts.
TEST(Lightsworn, TheGrowersCountNamesInTheirControllersGraveyard) {
  for (Passcode grower : {kWarrior, kPiercer}) {
    Board board;
    Card monster = board.Place(me, LOCATION_MZONE, grower);
    // Read while both Graveyards are still empty, so these are the values without any bonus and
    // the later checks can be written as differences.
    int attack = monster.GetAttack(), defense = monster.GetDefense();
    // Only the piercer gains DEF as well; for the warrior the expected DEF gain stays 0
    // throughout.
    int raised = grower == kPiercer ? 300 : 0;
    board.Place(me, LOCATION_GRAVE, kAngel);
    board.Place(me, LOCATION_GRAVE, kAngel);
    board.Place(me, LOCATION_GRAVE, kLightswornSpell);
    board.Place(opponent, LOCATION_GRAVE, kFlip);
    // Two Angels are one name, the Spell is no monster and the Flip lies in the opponent's
    // Graveyard, so one name counts: 1 x 300.
    EXPECT_EQ(monster.GetAttack(), attack + 300) << grower;
    EXPECT_EQ(monster.GetDefense(), defense + raised);
    board.Place(me, LOCATION_GRAVE, kFlip);
    board.Place(me, LOCATION_GRAVE, kPriestess);
    // Angel, Flip and Priestess now make three names: 3 x 300 = 900.
    EXPECT_EQ(monster.GetAttack(), attack + 900);
    EXPECT_EQ(monster.GetDefense(), defense + 3 * raised);
    // The bonus follows the controller. After the change it reads the opponent's Graveyard, where
    // the lone Flip gives 1 x 300, and the three names on the first side no longer count.
    Duel::GetControl(monster, opponent);
    EXPECT_EQ(monster.GetAttack(), attack + 300);
  }
}

// The wall has 400 DEF and stands in Defense Position, where a battle normally costs its
// controller no LP. Only piercing explains a loss of the ATK above 400. The piercer's ATK is read
// back from the card, so the test does not repeat its printed value.
TEST(Lightsworn, ThePiercerInflictsPiercingDamage) {
  Board board;
  Card piercer = board.Place(me, LOCATION_MZONE, kPiercer);
  Card wall = board.Place(opponent, LOCATION_MZONE, {.attack = 0, .defense = 400},
                          {.position = POS_FACEUP_DEFENSE});
  board.Attack(piercer, wall).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 8000 - (piercer.GetAttack() - 400));
}

// Forced, once in each of its controller's End Phases, never in the opponent's.
TEST(Lightsworn, TheEndPhaseMillsOnlyInItsControllersTurn) {
  for (auto [monster, count] : {std::pair(kWarrior, 2), {kPiercer, 3}, {kAngel, 3}}) {
    Board board({.deck = 10});
    board.Place(me, LOCATION_MZONE, monster);
    // A second copy shows that the mill is not limited by name: both trigger in the same End
    // Phase, so the warriors send 2 x 2 = 4 cards and the piercers 2 x 3 = 6. The Deck of 10
    // covers either.
    board.Place(me, LOCATION_MZONE, monster);
    board.EndTurn().Resolve();
    EXPECT_EQ(Grave(me), 2 * count) << monster;
    // This ends the opponent's turn. The count has to stay where it was, since the monsters'
    // controller is not the turn player.
    board.EndTurn().Resolve();
    EXPECT_EQ(Grave(me), 2 * count);
  }
  // In the opponent's control it mills the opponent's Deck in the opponent's End Phase.
  Board board;
  Card taken = board.Place(me, LOCATION_MZONE, kWarrior);
  Duel::GetControl(taken, opponent);
  // The first player's turn ends while the warrior is already under the opponent's control, so
  // nothing is milled yet; the next EndTurn is the opponent's and mills 2.
  board.EndTurn().Resolve();
  EXPECT_EQ(Grave(opponent), 0);
  board.EndTurn().Resolve();
  EXPECT_EQ(Grave(opponent), 2);
}

// A mill sends what the Deck holds, even when that is less than the count.
TEST(Lightsworn, TheEndPhaseMillSendsWhatTheDeckHolds) {
  Board board({.deck = 1});
  board.Place(me, LOCATION_MZONE, kPiercer);
  board.EndTurn().Resolve();
  // The piercer's count is 3 but the Deck holds 1 card. That card is still sent, so a short Deck
  // neither stops the effect nor makes it fail.
  EXPECT_EQ(Grave(me), 1);
}

// The angel's effect is another Lightsworn monster's: each chaining miller mills; its own quick
// effect, an opponent's Lightsworn monster and a Lightsworn Spell do not count.
TEST(Lightsworn, TheChainingMillersAnswerAnotherLightswornMonsterOfTheirController) {
  for (auto [miller, count] : {std::pair(kPriestess, 3), {kDragon, 4}}) {
    Board board({.deck = 10});
    board.Place(me, LOCATION_MZONE, miller);
    Card angel = board.Place(me, LOCATION_MZONE, kAngel);
    Card set = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_SPELL});
    // The Spell destroyed by the angel belongs to the opponent and goes to the other Graveyard, so
    // the count that follows is the mill alone: 3 for the priestess, 4 for the dragon.
    board.Activate(angel).Choose({set}).Resolve();
    EXPECT_EQ(Grave(me), count) << miller;
    // Once per turn.
    board.Place(me, LOCATION_MZONE, kAngel);
    // Sequence 2 is the zone of the Angel just placed, since the miller and the first Angel took 0
    // and 1. Changing the order of the placements above would make this pick another card.
    Card second = Duel::GetFieldCard(me, LOCATION_MZONE, 2);
    // A fresh Angel is needed because the first one has already used its effect. The miller sees a
    // second matching activation this turn and must leave the Graveyard count as it is.
    board.Activate(second)
        .Choose({board.Place(opponent, LOCATION_SZONE, {.type = TYPE_SPELL})})
        .Resolve();
    EXPECT_EQ(Grave(me), count);
  }
  // The opponent is the turn player so that the opponent's Angel can use its effect. It is a
  // Lightsworn monster's effect, but not one of the priestess's controller, so she is not offered.
  Board board({.turn_player = opponent});
  Card priestess = board.Place(me, LOCATION_MZONE, kPriestess);
  Card theirs = board.Place(opponent, LOCATION_MZONE, kAngel);
  board.Activate(theirs)
      .Choose({board.Place(me, LOCATION_SZONE, {.type = TYPE_SPELL})})
      .NeverOffering(priestess)
      .Resolve();
  Board spell;
  spell.Place(me, LOCATION_MZONE, kPriestess);
  // The returner is a Spell. It adds the Flip to the hand and banishes 3 cards from the Deck of 5,
  // which leaves 2 there and only the returner in the Graveyard. A mill by the priestess would
  // change both numbers.
  Card returner = spell.Place(me, LOCATION_HAND, kReturner);
  spell.Activate(returner).Choose({spell.Place(me, LOCATION_GRAVE, kFlip)}).Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_DECK), 2);  // only the 3 banished
  EXPECT_EQ(Grave(me), 1);
}

// Follows the priestess's quick effect through its two choices: first the Lightsworn monster
// banished as cost, then the face-up Spell or Trap to destroy. Decoys stand beside each choice so
// that the Offering steps check the filters as well as the outcome.
TEST(Lightsworn, ThePriestessDestroysAFaceupSpellTrapInAnswerToOne) {
  Board board;
  Card priestess = board.Place(me, LOCATION_MZONE, kPriestess);
  Card fuel = board.Place(me, LOCATION_GRAVE, kAngel);
  board.Place(me, LOCATION_GRAVE, kLightswornSpell);
  Card lasting = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS},
                             {.position = POS_FACEUP});
  board.Place(opponent, LOCATION_SZONE, {.type = TYPE_SPELL}, {.position = POS_FACEDOWN});
  Card quick = board.PlaceQuick(opponent);
  board.Activate(quick)
      .Respond(priestess)
      .Offering({fuel})
      .Choose({fuel})
      .Offering({lasting, quick})
      .Choose({lasting})
      .Resolve();
  EXPECT_TRUE(fuel.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(lasting.IsLocation(LOCATION_GRAVE));
  // Its own quick effect does not make it mill.
  EXPECT_EQ(Grave(me), 1);
  // Once per turn.
  board.Place(me, LOCATION_GRAVE, kFlip);
  board.Place(opponent, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS},
              {.position = POS_FACEUP});
  board.Activate(board.PlaceQuick(opponent)).NeverOffering(priestess).Resolve();
  // A monster effect is not answered.
  Board other;
  Card second = other.Place(me, LOCATION_MZONE, kPriestess);
  other.Place(me, LOCATION_GRAVE, kAngel);
  other.Place(opponent, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS},
              {.position = POS_FACEUP});
  // Fuel and a face-up target are both present and the board is new. What differs from the first
  // case is the type of the activated card, a monster here.
  other.Activate(other.PlaceQuick(opponent, TYPE_MONSTER)).NeverOffering(second).Resolve();
}

// Under the rule that banishes from the field instead of the Graveyard, the cost comes from the
// field, face-up, and no longer from the Graveyard.
TEST(Lightsworn, ThePriestessBanishesFromTheFieldUnderTheBanishingRule) {
  Board board;
  Card priestess = board.Place(me, LOCATION_MZONE, kPriestess);
  board.Place(me, LOCATION_GRAVE, kAngel);
  Card fielded = board.Place(me, LOCATION_MZONE, kAngel);
  // A decoy: a Lightsworn monster on the field but face-down, so it must be missing from the
  // cost's candidates below.
  board.Place(me, LOCATION_MZONE, kFlip, {.position = POS_FACEDOWN_DEFENSE});
  Card hand = board.Place(me, LOCATION_HAND, kWarrior);
  // Puts the replacement rule on the priestess's player. It has to be in force before she is
  // activated, because it changes where the candidates for the cost are looked for.
  board.Affect(me, kBanishFromFieldInstead);
  Card lasting = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS},
                             {.position = POS_FACEUP});
  board.Activate(board.PlaceQuick(opponent))
      .Respond(priestess)
      .Offering({priestess, fielded, hand})
      .Choose({fielded})
      .Choose({lasting})
      .Resolve();
  EXPECT_TRUE(fielded.IsLocation(LOCATION_REMOVED));
}

// Level 3, so that with one kLightsworn, or with four monsters of Level 1 (3 + 4 = 7), it makes a
// legal set of materials for the synchro.
const Plain kLightswornTuner = {
    .type = TYPE_MONSTER | TYPE_EFFECT | TYPE_TUNER, .setcodes = {SET_LIGHTSWORN}, .level = 3};

// With 2 Lightsworn materials it sends up to 2 Lightsworn monsters, no two of one Type.
TEST(Lightsworn, TheSynchroSendsAsManyTypesAsItHadLightswornMaterials) {
  Board board;
  Card synchro = board.Place(me, LOCATION_EXTRA, kSynchro);
  Card tuner = board.Place(me, LOCATION_MZONE, kLightswornTuner);
  Card other = board.Place(me, LOCATION_MZONE, kLightsworn);
  Card fairy = board.Place(me, LOCATION_DECK, kAngel);
  Card warrior = board.Place(me, LOCATION_DECK, kWarrior);
  Card dragon = board.Place(me, LOCATION_DECK, kDragon);
  // Materials are chosen first, then the summon's trigger is taken. Two Lightsworn materials allow
  // two cards, and the fairy and the warrior differ in Type; the dragon was offered but not chosen
  // and stays.
  board.SpecialSummon(synchro)
      .Choose({tuner, other})
      .Trigger(synchro)
      .Offering({fairy, warrior, dragon})
      .Choose({fairy, warrior})
      .Resolve();
  EXPECT_TRUE(fairy.IsLocation(LOCATION_GRAVE) && warrior.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(dragon.IsLocation(LOCATION_DECK));
}

// An effect that only treats it as Synchro Summoned brings no materials, and the count of an
// earlier life is not the new card's.
TEST(Lightsworn, TheSynchroSummonedWithoutMaterialsSendsNothing) {
  Board board;
  Card synchro = board.Place(me, LOCATION_EXTRA, kSynchro);
  Card tuner = board.Place(me, LOCATION_MZONE, kLightswornTuner);
  Card other = board.Place(me, LOCATION_MZONE, kLightsworn);
  board.Place(me, LOCATION_DECK, kAngel);
  // This summon does have two Lightsworn materials. Its trigger is declined, so the Angel stays in
  // the Deck and is still a candidate when the second summon is made.
  board.SpecialSummon(synchro).Choose({tuner, other}).Decline(synchro).Resolve();
  board.Do(me, [&](const Call&) { Duel::SendtoDeck(synchro, SEQ_DECKTOP, REASON_EFFECT); })
      .Resolve();
  // The summon type is set to Synchro although no materials are used. The check below confirms
  // that the card does count as Synchro Summoned, so what keeps the trigger away is the missing
  // materials and not the kind of summon.
  board.SummonByEffect(synchro, {.type = SUMMON_TYPE_SYNCHRO, .ignore_revive_limit = true})
      .NeverOffering(synchro)
      .Resolve();
  EXPECT_TRUE(synchro.IsSynchroSummoned());
}

// Five Lightsworn materials and a Deck of 40 Lightsworn monsters of three Types: one of each Type
// is sent, three of the five that the materials allow.
TEST(Lightsworn, TheSynchroSendsOneOfEachTypeFromAFullDeck) {
  Board board;
  Card synchro = board.Place(me, LOCATION_EXTRA, kSynchro);
  Group materials = Group::FromCards({board.Place(me, LOCATION_MZONE, kLightswornTuner)});
  // Four of Level 1 and the tuner of Level 3 add up to 7. All five are Lightsworn, which raises
  // the limit to five cards and leaves the number of Types as the tighter bound.
  materials.Merge(
      board.Fill(me, LOCATION_MZONE, 4,
                 {.type = TYPE_MONSTER | TYPE_EFFECT, .setcodes = {SET_LIGHTSWORN}, .level = 1}));
  constexpr Race kTypes[] = {RACE_WARRIOR, RACE_FAIRY, RACE_DRAGON};
  Group deck;
  // The Types repeat in steps of three, giving 14 Warriors, 13 Fairies and 13 Dragons. Level runs
  // through 1 to 12 and ATK from 0 to 3900, so the candidates differ in more than their Type.
  for (int i = 0; i < 40; ++i) {
    deck.AddCard(board.Place(me, LOCATION_DECK,
                             {.type = TYPE_MONSTER | TYPE_EFFECT,
                              .setcodes = {SET_LIGHTSWORN},
                              .race = kTypes[i % 3],
                              .level = 1 + i % 12,
                              .attack = 100 * i}));
  }
  const std::vector<Card>& d = deck.cards();  // d[i] is of the Type kTypes[i % 3]
  board.SpecialSummon(synchro)
      .Choose(materials)
      .Trigger(synchro)
      .Offering(deck)
      .Choose({d[9], d[25], d[38]})
      .Resolve();
  for (Card sent : {d[9], d[25], d[38]}) EXPECT_TRUE(sent.IsLocation(LOCATION_GRAVE));
  // Counts over the whole group, to show that no other card of the 40 went along with the chosen
  // three.
  EXPECT_EQ(deck.FilterCount([](Card c) { return c.IsLocation(LOCATION_GRAVE); }), 3);
}

// Two Lightsworn materials would allow two cards, but both monsters in the Deck are Warriors. Once
// the first is chosen the second no longer fits, and the Lightsworn Spell cannot fill the gap
// because it is no monster.
TEST(Lightsworn, TheSynchroSendsOneWhenItsCandidatesShareAType) {
  Board board;
  Card synchro = board.Place(me, LOCATION_EXTRA, kSynchro);
  Card tuner = board.Place(me, LOCATION_MZONE, kLightswornTuner);
  Card other = board.Place(me, LOCATION_MZONE, kLightsworn);
  Card first = board.Place(me, LOCATION_DECK, kWarrior);
  Card second = board.Place(me, LOCATION_DECK, kLightsworn);  // also a Warrior
  board.Place(me, LOCATION_DECK, kLightswornSpell);
  board.SpecialSummon(synchro).Choose({tuner, other}).Trigger(synchro).Choose({first}).Resolve();
  EXPECT_TRUE(first.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(second.IsLocation(LOCATION_DECK));
}

// Without Lightsworn materials, or summoned another way, it sends nothing.
TEST(Lightsworn, TheSynchroNeedsLightswornMaterials) {
  Board board;
  Card synchro = board.Place(me, LOCATION_EXTRA, kSynchro);
  Card tuner = board.Place(me, LOCATION_MZONE,
                           {.type = TYPE_MONSTER | TYPE_EFFECT | TYPE_TUNER, .level = 3});
  Card other = board.Place(me, LOCATION_MZONE, {});
  // A card that could be sent is in the Deck in both halves of this test, so the missing offer
  // cannot come from a lack of candidates.
  board.Place(me, LOCATION_DECK, kWarrior);
  board.SpecialSummon(synchro).Choose({tuner, other}).NeverOffering(synchro).Resolve();

  Board revived;
  Card again = revived.Place(me, LOCATION_GRAVE, kSynchro);
  revived.Place(me, LOCATION_DECK, kWarrior);
  // The synchro comes straight from the Graveyard without having been Synchro Summoned before,
  // hence the ignored revive limit. No summon type is given, so the trigger's condition is not
  // met.
  revived.SummonByEffect(again, {.ignore_revive_limit = true}).NeverOffering(again).Resolve();
}

// The mill is as large as the number of cards banished for the cost. Four Lightsworn monsters are
// at hand each time: with a Deck of 5, four are banished and 1 card is left; with a Deck of 2, two
// are banished and the Deck is emptied.
TEST(Lightsworn, TheSynchroMillsAsManyAsItBanishes) {
  for (auto [deck, banished] : {std::pair(5, 4), {2, 2}}) {
    Board board({.deck = deck});
    Card synchro = board.Place(me, LOCATION_MZONE, kSynchro);
    Group fuel = board.Fill(me, LOCATION_GRAVE, 4, kLightsworn);
    Group picked;
    for (int i = 0; i < banished; ++i) picked.AddCard(fuel[i]);
    // The second argument picks one of the card's effects; index 1 is the one that banishes and
    // mills.
    board.Activate(synchro, 1).Choose(picked).Resolve();
    EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_REMOVED), banished);
    EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_DECK), deck - banished);
  }
  Board board({.deck = 10});
  Card synchro = board.Place(me, LOCATION_MZONE, kSynchro);
  Card spell = board.Place(me, LOCATION_GRAVE, kLightswornSpell);
  // The only card in the Graveyard is a Lightsworn Spell, which cannot pay the cost, so the effect
  // is not available.
  EXPECT_FALSE(board.CanActivate(synchro, 1));
  // Once per turn.
  Card fuel = board.Place(me, LOCATION_GRAVE, kAngel);
  // The Flip is not spent below. It remains as fuel, so the refusal at the end of the test comes
  // from the earlier use and not from an empty Graveyard.
  board.Place(me, LOCATION_GRAVE, kFlip);
  board.Activate(synchro, 1).Choose({fuel}).Resolve();
  EXPECT_TRUE(spell.IsLocation(LOCATION_GRAVE));
  EXPECT_FALSE(board.CanActivate(synchro, 1));
}

// Effects cannot banish a face-up Lightsworn monster of its controller; costs can.
TEST(Lightsworn, TheSynchroShieldsItsControllersLightswornFromBanishingEffects) {
  Board board;
  board.Place(me, LOCATION_MZONE, kSynchro);
  Card mine = board.Place(me, LOCATION_MZONE, kWarrior);
  Card plain = board.Place(me, LOCATION_MZONE, {});
  Card theirs = board.Place(opponent, LOCATION_MZONE, kWarrior);
  // One effect of the opponent hits three monsters at once. It is applied card by card: the
  // protected one stays, while the monster that is not Lightsworn and the one under the opponent's
  // control are banished.
  board.Banish(opponent, Group::FromCards({mine, plain, theirs})).Resolve();
  EXPECT_TRUE(mine.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(plain.IsLocation(LOCATION_REMOVED) && theirs.IsLocation(LOCATION_REMOVED));
  // The same card is now removed with the reason of a cost, which shows that the protection looks
  // at the reason and not just at the card.
  board.Do(me, [&](const Call&) { Duel::Remove(mine, POS_FACEUP, REASON_COST); }).Resolve();
  EXPECT_TRUE(mine.IsLocation(LOCATION_REMOVED));
}

// The summon from the hand wants four different names among the face-up banished cards. The three
// cases are four names, four cards with only three names, and four names of which one is face-down
// and therefore not counted.
TEST(Lightsworn, TheDragonSummonsItselfWithFourBanishedNames) {
  struct Case {
    std::vector<Passcode> banished;
    bool facedown_last;
    bool summonable;
  };
  for (const Case& c : {Case{{kWarrior, kAngel, kFlip, kPiercer}, false, true},
                        Case{{kWarrior, kAngel, kFlip, kFlip}, false, false},
                        Case{{kWarrior, kAngel, kFlip, kPiercer}, true, false}}) {
    Board board;
    for (std::size_t i = 0; i < c.banished.size(); ++i) {
      // Only the last card is turned face-down, and only in the third case, which leaves three
      // visible names there.
      bool facedown = c.facedown_last && i + 1 == c.banished.size();
      board.Place(me, LOCATION_REMOVED, c.banished[i],
                  {.position = facedown ? POS_FACEDOWN : POS_FACEUP});
    }
    Card dragon = board.Place(me, LOCATION_HAND, kDragon);
    EXPECT_EQ(board.CanSpecialSummon(dragon), c.summonable);
    // Checked in each case, also when the dragon's own procedure is open: another effect cannot
    // Special Summon it. Affect is used here to supply an effect that does the asking.
    EXPECT_FALSE(dragon.IsCanBeSpecialSummoned(board.Affect(me, EFFECT_NONE), me));
  }
  Board board;
  for (Passcode code : {kWarrior, kAngel, kFlip, kPiercer}) board.Place(me, LOCATION_REMOVED, code);
  Card dragon = board.Place(me, LOCATION_HAND, kDragon);
  board.SpecialSummon(dragon).Resolve();
  EXPECT_TRUE(dragon.IsLocation(LOCATION_MZONE));
}

// Everything but Lightsworn monsters goes back, from both sides; face-down banished cards stay.
TEST(Lightsworn, TheDragonShufflesAllButLightswornMonstersIntoTheDecks) {
  Board board;
  Card dragon = board.Place(me, LOCATION_MZONE, kDragon);
  Card monster = board.Place(me, LOCATION_GRAVE, kAngel);
  Card spell = board.Place(me, LOCATION_GRAVE, kLightswornSpell);
  Card plain = board.Place(opponent, LOCATION_GRAVE, {});
  Card banished = board.Place(opponent, LOCATION_REMOVED, {});
  Card facedown = board.Place(opponent, LOCATION_REMOVED, {}, {.position = POS_FACEDOWN});
  Card lightsworn = board.Place(opponent, LOCATION_REMOVED, kWarrior);
  board.Activate(dragon, 0).Resolve();
  // Activating costs 1000 of the 8000 LP.
  EXPECT_EQ(Duel::GetLP(me), 7000);
  // Cards go back to their own player's Deck: the Spell to the dragon's controller, the opponent's
  // cards to the opponent. The Spell shows that being Lightsworn is not enough to stay behind; it
  // has to be a monster.
  EXPECT_TRUE(spell.IsLocation(LOCATION_DECK) && spell.IsControler(me));
  EXPECT_TRUE(plain.IsLocation(LOCATION_DECK) && banished.IsLocation(LOCATION_DECK));
  EXPECT_TRUE(banished.IsControler(opponent));
  EXPECT_TRUE(monster.IsLocation(LOCATION_GRAVE) && lightsworn.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(facedown.IsLocation(LOCATION_REMOVED));
  // Gives the effect something to return again, so the refusal that follows comes from its having
  // been used this turn.
  board.Place(me, LOCATION_GRAVE, {});
  EXPECT_FALSE(board.CanActivate(dragon, 0));
}

// Flipping it face-up offers an optional destruction and then a mill of 3 that does not depend on
// the answer. The Flip itself is among the cards that may be chosen. In both halves only the mill
// adds to this player's Graveyard.
TEST(Lightsworn, TheFlipMayDestroyThenMillsThree) {
  Board board;
  Card flip = board.Place(me, LOCATION_MZONE, kFlip, {.position = POS_FACEDOWN_DEFENSE});
  Card theirs = board.Place(opponent, LOCATION_MZONE, {});
  Card other = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_SPELL});
  board.Reposition(flip).Yes().Offering({flip, theirs, other}).Choose({theirs}).Resolve();
  EXPECT_TRUE(theirs.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(Grave(me), 3);

  Board declined;
  Card second = declined.Place(me, LOCATION_MZONE, kFlip, {.position = POS_FACEDOWN_DEFENSE});
  Card kept = declined.Place(opponent, LOCATION_MZONE, {});
  declined.Reposition(second).No().Resolve();
  EXPECT_TRUE(kept.IsLocation(LOCATION_MZONE));
  EXPECT_EQ(Grave(me), 3);
}

// Once per chain: the cost's flag bars a second use until the chain ends.
TEST(Lightsworn, TheBarrierNegatesAnAttackOnALightswornOncePerChain) {
  Board board({.turn_player = opponent, .deck = 10});
  Card barrier = board.Place(me, LOCATION_SZONE, kBarrier, {.position = POS_FACEUP});
  Card guarded = board.Place(me, LOCATION_MZONE, kWarrior);
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  // The warrior would lose to 3000 ATK, so its survival shows the attack was negated. The 2 cards
  // in the Graveyard are the cost of the activation.
  board.Attack(attacker, guarded).Respond(barrier).Resolve();
  EXPECT_TRUE(guarded.IsLocation(LOCATION_MZONE));
  EXPECT_EQ(Grave(me), 2);
  // Resolve has finished the chain by now and the flag must have gone with it, otherwise the
  // barrier could not answer the next attack.
  EXPECT_FALSE(barrier.HasFlagEffect(kBarrier));
  // Offered again at the next attack; not for a monster of another archetype.
  Card second = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  // The flag is gone, so the same copy answers again in the same turn and pays another 2 cards: 2
  // + 2 = 4.
  board.Attack(second, guarded).Respond(barrier).Resolve();
  EXPECT_EQ(Grave(me), 4);
  Card plain = board.Place(me, LOCATION_MZONE, {});
  Card third = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  board.Attack(third, plain).NeverOffering(barrier).Resolve();
}

// The flag is each copy's own: two copies both answer one attack in one chain, each once.
TEST(Lightsworn, TwoBarriersBothAnswerOneAttack) {
  Board board({.turn_player = opponent, .deck = 10});
  Card first = board.Place(me, LOCATION_SZONE, kBarrier, {.position = POS_FACEUP});
  Card second = board.Place(me, LOCATION_SZONE, kBarrier, {.position = POS_FACEUP});
  Card guarded = board.Place(me, LOCATION_MZONE, kWarrior);
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  // After the first copy is activated it must drop out of the offers while the second remains.
  // Both pay 2 cards, hence 4 in the Graveyard, although a single negation would already have
  // stopped the attack.
  board.Attack(attacker, guarded).Respond(first).NoLongerOffering(first).Respond(second).Resolve();
  EXPECT_TRUE(guarded.IsLocation(LOCATION_MZONE));
  EXPECT_EQ(Grave(me), 4);
  EXPECT_FALSE(first.HasFlagEffect(kBarrier) || second.HasFlagEffect(kBarrier));
}

// Turned face-down while it waits it is still tied to its effect and negates the attack; with the
// attacker banished and returned as a new card the attack is gone and the cost stays paid.
TEST(Lightsworn, TheBarrierNegatesOnceTurnedFaceDownOrWithTheAttackerReturned) {
  for (bool facedown : {true, false}) {
    SCOPED_TRACE(facedown);
    Board board({.turn_player = opponent, .deck = 10});
    Card barrier = board.Place(me, LOCATION_SZONE, kBarrier, {.position = POS_FACEUP});
    Card guarded = board.Place(me, LOCATION_MZONE, kWarrior);
    Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
    board.Attack(attacker, guarded)
        .Respond(barrier)
        .Meanwhile([&] {
          if (facedown) {
            Duel::ChangePosition(barrier, POS_FACEDOWN);
          } else {
            // Leaving the field and returning makes the monster a new card that is no longer in
            // the battle. The barrier then has nothing to negate, yet the warrior is not attacked
            // and no LP are lost.
            Duel::Remove(attacker, POS_FACEUP, REASON_EFFECT | REASON_TEMPORARY);
            Duel::ReturnToField(attacker);
          }
        })
        .Resolve();
    EXPECT_TRUE(guarded.IsLocation(LOCATION_MZONE));
    EXPECT_EQ(Duel::GetLP(me), 8000);
    // The cost was paid on activation, before either change, so both cases end with the same 2
    // cards.
    EXPECT_EQ(Grave(me), 2);
  }
}

// The barrier's target test accepts the attacker alone, and only while it is still in the battle.
TEST(Lightsworn, TheBarriersAttackerIsAValidTargetOnlyWhileInTheBattle) {
  for (const AttackerTargetCase& c : kAttackerWhileInTheBattle) {
    Board board({.turn_player = opponent, .deck = 10});
    Card barrier = board.Place(me, LOCATION_SZONE, kBarrier, {.position = POS_FACEUP});
    Card guarded = board.Place(me, LOCATION_MZONE, kWarrior);
    Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
    // The table of cases and the check are shared helpers. The response is passed on unresolved,
    // so that the target can be tested while the barrier's activation is still pending.
    ExpectValidTarget(board.Attack(attacker, guarded).Respond(barrier), c, attacker, guarded);
  }
}

// The cost comes from its player's own Deck; the attack stands once the barrier has left.
TEST(Lightsworn, TheBarrierMillsItsOwnDeckAndMustStay) {
  // With 1 card in its player's Deck the cost of 2 cannot be paid. The opponent's Deck is filled
  // further down so that a test of the wrong Deck would wrongly offer the barrier.
  Board board({.turn_player = opponent, .deck = 1});
  Card barrier = board.Place(me, LOCATION_SZONE, kBarrier, {.position = POS_FACEUP});
  Card guarded = board.Place(me, LOCATION_MZONE, kWarrior);
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  board.Fill(opponent, LOCATION_DECK, 5, {});
  board.Attack(attacker, guarded).NeverOffering(barrier).Resolve();
  EXPECT_TRUE(guarded.IsLocation(LOCATION_GRAVE));

  Board gone({.turn_player = opponent, .deck = 10});
  Card left = gone.Place(me, LOCATION_SZONE, kBarrier, {.position = POS_FACEUP});
  Card second = gone.Place(me, LOCATION_MZONE, kWarrior);
  Card other = gone.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  gone.Attack(other, second)
      .Respond(left)
      .Meanwhile([&] { Duel::Destroy(left, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(second.IsLocation(LOCATION_GRAVE));
}

// Asks in the middle of the chain, after the cost was paid, whether the same copy could be
// activated again. The resolved state alone would not show this.
TEST(Lightsworn, TheBarrierPaysItsCostOncePerChain) {
  Board board({.turn_player = opponent, .deck = 10});
  Card barrier = board.Place(me, LOCATION_SZONE, kBarrier, {.position = POS_FACEUP});
  Card guarded = board.Place(me, LOCATION_MZONE, kWarrior);
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  // Starts as true so that the test fails if the Inspect step never runs.
  bool offered_twice = true;
  board.Attack(attacker, guarded)
      .Respond(barrier)
      .Inspect([&] { offered_twice = board.CanActivate(barrier); })
      .Resolve();
  EXPECT_FALSE(offered_twice);
}

// It turns to Defense Position and stays there until the end of its controller's next turn.
TEST(Lightsworn, TheAngelDestroysASpellTrapAndKeepsToDefense) {
  // A larger Deck than the default, because the Angel stays on the field for two of its
  // controller's End Phases and mills 3 cards in each, besides the draws.
  Board board({.deck = 20});
  Card angel = board.Place(me, LOCATION_MZONE, kAngel);
  Card set = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_TRAP}, {.position = POS_FACEDOWN});
  // The player's own face-down Trap is a decoy: the effect offers the opponent's Spells and Traps
  // only.
  board.Place(me, LOCATION_SZONE, {.type = TYPE_TRAP}, {.position = POS_FACEDOWN});
  board.Activate(angel).Offering({set}).Choose({set}).Resolve();
  EXPECT_TRUE(set.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(angel.IsPosition(POS_FACEUP_DEFENSE));
  EXPECT_FALSE(board.CanActivate(angel));
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  // Two turns have ended, so this is the controller's next turn and the lock still holds.
  EXPECT_FALSE(board.CanReposition(angel));
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  // Two more ends of turn lead to the controller's turn after that one, the first in which the
  // position may be changed again.
  EXPECT_TRUE(board.CanReposition(angel));

  // Out of face-up Attack Position by then, it destroys nothing.
  Board turned;
  Card third = turned.Place(me, LOCATION_MZONE, kAngel);
  Card spared =
      turned.Place(opponent, LOCATION_SZONE, {.type = TYPE_TRAP}, {.position = POS_FACEDOWN});
  turned.Activate(third)
      .Choose({spared})
      .Meanwhile([&] { Duel::ChangePosition(third, POS_FACEUP_DEFENSE); })
      .Resolve();
  EXPECT_TRUE(spared.IsLocation(LOCATION_SZONE));

  // Nor once it has left the field and come back in Attack Position, a new card by then.
  Board flipped;
  Card fourth = flipped.Place(me, LOCATION_MZONE, kAngel);
  Card kept =
      flipped.Place(opponent, LOCATION_SZONE, {.type = TYPE_TRAP}, {.position = POS_FACEDOWN});
  flipped.Activate(fourth)
      .Choose({kept})
      .Meanwhile([&] {
        Duel::SendtoGrave(fourth, REASON_EFFECT);
        // It stands in face-up Attack Position again, so the position alone would let the effect
        // go on. It is a new card, though, and the effect is no longer tied to it; the last check
        // shows it is not even turned to Defense.
        Duel::SpecialSummon(fourth, me, {.position = POS_FACEUP_ATTACK});
      })
      .Resolve();
  EXPECT_TRUE(kept.IsLocation(LOCATION_SZONE));
  EXPECT_TRUE(fourth.IsPosition(POS_FACEUP_ATTACK));

  // The lock comes even when the target has left.
  Board gone;
  Card second = gone.Place(me, LOCATION_MZONE, kAngel);
  Card left = gone.Place(opponent, LOCATION_SZONE, {.type = TYPE_TRAP}, {.position = POS_FACEDOWN});
  gone.Activate(second)
      .Choose({left})
      .Meanwhile([&] { Duel::SendtoHand(left, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(second.IsPosition(POS_FACEUP_DEFENSE));
  gone.EndTurn().Resolve();
  gone.EndTurn().Resolve();
  EXPECT_FALSE(gone.CanReposition(second));
}

// The top cards, as many as the original Level, must all be there to be banished.
TEST(Lightsworn, TheReturnerBanishesAsManyAsTheOriginalLevel) {
  // The Warrior in the Graveyard is Level 4, so a Deck of exactly 4 is enough and a Deck of 3 is
  // not. The effect is refused at activation rather than banishing fewer cards.
  for (auto [deck, offered] : {std::pair(4, true), {3, false}}) {
    Board board({.deck = deck});
    Card returner = board.Place(me, LOCATION_HAND, kReturner);
    board.Place(me, LOCATION_GRAVE, kWarrior);  // Level 4
    EXPECT_EQ(board.CanActivate(returner), offered) << deck;
  }
  Board board({.deck = 10});
  Card returner = board.Place(me, LOCATION_HAND, kReturner);
  Card warrior = board.Place(me, LOCATION_GRAVE, kWarrior);
  // A monster that is not Lightsworn, placed so that the Offering step shows it is left out.
  board.Place(me, LOCATION_GRAVE, {.type = TYPE_MONSTER | TYPE_EFFECT});
  board.Activate(returner).Offering({warrior}).Choose({warrior}).Resolve();
  EXPECT_TRUE(warrior.IsLocation(LOCATION_HAND));
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_REMOVED), 4);
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_DECK), 6);
  // One card of this name per turn.
  board.Place(me, LOCATION_GRAVE, kAngel);
  // A second copy, with the Angel as a possible target and 6 cards in the Deck, is still refused:
  // the limit goes by name and not by copy.
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_HAND, kReturner)));
}

// Only its own player's Deck counts, for the probe and for what is declared banished.
TEST(Lightsworn, TheReturnerLooksAtItsOwnDeck) {
  Board board({.deck = 3});
  Card returner = board.Place(me, LOCATION_HAND, kReturner);
  Card warrior = board.Place(me, LOCATION_GRAVE, kWarrior);  // Level 4
  // Gives the opponent more than the 4 cards needed. If the wrong Deck were counted, the returner
  // would be offered at once.
  board.Fill(opponent, LOCATION_DECK, 5);
  EXPECT_FALSE(board.CanActivate(returner));
  // Brings the player's own Deck from 3 to 4 cards, just enough for the Level 4 warrior.
  board.Place(me, LOCATION_DECK);
  board.Activate(returner)
      .Choose({warrior})
      .Inspect([] {
        std::optional<OperationInfo> info = Duel::GetOperationInfo(1, CATEGORY_REMOVE);
        ASSERT_TRUE(info.has_value());
        // Compared while the effect is still pending, when the four top cards are in the Deck and
        // can be looked up again.
        EXPECT_TRUE(info->cards.Equal(Duel::GetDecktopGroup(me, 4)));
      })
      .Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_REMOVED), 4);
}

TEST(Lightsworn, TheReturnerBanishesNothingWhenItsTargetLeft) {
  Board board;
  Card returner = board.Place(me, LOCATION_HAND, kReturner);
  Card flip = board.Place(me, LOCATION_GRAVE, kFlip);
  board.Activate(returner)
      .Choose({flip})
      .Meanwhile([&] { Duel::Remove(flip, POS_FACEUP, REASON_EFFECT); })
      .Resolve();
  // The untouched default Deck of 5. The banishing follows from returning the target, so it does
  // not happen when the target has gone.
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_DECK), 5);
}

// Up to one target for each face-up Lightsworn monster; negated until the end of the turn.
TEST(Lightsworn, TheNegatorNegatesAsManyAsItsPlayerHasLightsworn) {
  Board board({.turn_player = opponent});
  Card negator = board.Place(me, LOCATION_SZONE, kNegator);
  EXPECT_FALSE(board.CanActivate(negator));
  board.Place(me, LOCATION_MZONE, kWarrior, {.position = POS_FACEDOWN_DEFENSE});
  Card effect = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_MONSTER | TYPE_EFFECT});
  Card lasting = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS},
                             {.position = POS_FACEUP});
  // Two cards could now be negated, but the only Lightsworn monster is face-down. The number of
  // targets would be zero, so the effect cannot be activated.
  EXPECT_FALSE(board.CanActivate(negator));
  board.Place(me, LOCATION_MZONE, kAngel);
  // With the Angel this makes two face-up Lightsworn monsters and so room for two targets; the
  // face-down Warrior still does not count.
  board.Place(me, LOCATION_MZONE, kFlip);
  Card second = board.Place(me, LOCATION_SZONE, kNegator);
  board.Activate(negator).Choose({effect, lasting}).Resolve();
  EXPECT_TRUE(effect.IsDisabled() && lasting.IsDisabled());
  // The two earlier targets are already negated. This fresh one gives the second copy something to
  // aim at, so its refusal comes from the limit by name.
  board.Place(opponent, LOCATION_MZONE, {.type = TYPE_MONSTER | TYPE_EFFECT});
  EXPECT_FALSE(board.CanActivate(second));
  board.EndTurn().Resolve();
  EXPECT_FALSE(effect.IsDisabled() || lasting.IsDisabled());
}

// The trigger depends on how the card reaches the Graveyard: sent from the Deck by an effect, it
// sets itself face-down. A card placed in the Deck lies on top, so discarding one card mills
// exactly the one just placed.
TEST(Lightsworn, TheNegatorSetsItselfOnlyWhenMilled) {
  Board board;
  Card milled = board.Place(me, LOCATION_DECK, kNegator);
  board.Do(me, [](const Call& call) { Duel::DiscardDeck(call.tp, 1, REASON_EFFECT); })
      .Trigger(milled)
      .Resolve();
  EXPECT_TRUE(milled.IsLocation(LOCATION_SZONE) && milled.IsFacedown());
  // Once per turn: a second copy milled the same turn stays.
  Card second = board.Place(me, LOCATION_DECK, kNegator);
  board.Do(me, [](const Call& call) { Duel::DiscardDeck(call.tp, 1, REASON_EFFECT); })
      .NeverOffering(second)
      .Resolve();
  Card discarded = board.Place(me, LOCATION_HAND, kNegator);
  board.SendToGrave(me, discarded).NeverOffering(discarded).Resolve();
  EXPECT_TRUE(discarded.IsLocation(LOCATION_GRAVE));
  // Taken from the Graveyard before it resolves, it is not Set.
  Board gone;
  Card banished = gone.Place(me, LOCATION_DECK, kNegator);
  gone.Do(me, [](const Call& call) { Duel::DiscardDeck(call.tp, 1, REASON_EFFECT); })
      .Trigger(banished)
      .Meanwhile([&] { Duel::Remove(banished, POS_FACEUP, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(banished.IsLocation(LOCATION_REMOVED));
}

// Each Lightsworn card milled, a Spell too, draws 1; with none it draws nothing. Once per turn.
TEST(Lightsworn, TheXyzDrawsForEachLightswornItMills) {
  for (int lightsworn : {0, 2}) {
    Board board;
    Card xyz = board.Place(me, LOCATION_MZONE, kXyz);
    board.Attach(xyz, Plain{});
    // Two materials, so that one is left after the cost. The refusal at the end of the loop is
    // then due to the earlier use and not to a lack of material.
    board.Attach(xyz, Plain{});
    // Placed first and therefore lying deepest: these cards are there to be drawn. The three
    // placed after them are on top and are the ones milled.
    board.Fill(me, LOCATION_DECK, 5);
    board.Place(me, LOCATION_DECK, {});
    // The variable is both the switch and the expected number of draws. With 2, the mill takes a
    // Spell, a monster and one other card; with 0, three cards that are not Lightsworn.
    if (lightsworn) {
      board.Place(me, LOCATION_DECK, kLightswornSpell);
      board.Place(me, LOCATION_DECK, kWarrior);
    } else {
      board.Fill(me, LOCATION_DECK, 2, {});
    }
    int hand = Duel::GetFieldGroupCount(me, LOCATION_HAND);
    board.Activate(xyz).ChooseAny().Resolve();
    EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), hand + lightsworn);
    EXPECT_FALSE(board.CanActivate(xyz));
  }
}

// The last three cards placed in the Deck are the three milled. Two of them are Lightsworn, and
// two of the opponent's cards are chosen for destruction, one of them the monster that won the
// battle.
TEST(Lightsworn, TheXyzDestroyedByBattleMillsAndMayDestroy) {
  Board board({.turn_player = opponent});
  Card xyz = board.Place(me, LOCATION_MZONE, kXyz);
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  Card other = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_SPELL});
  board.Place(me, LOCATION_DECK, kWarrior);
  board.Place(me, LOCATION_DECK, kAngel);
  board.Place(me, LOCATION_DECK, {});
  board.Attack(attacker, xyz).Trigger(xyz).Yes().Choose({attacker, other}).Resolve();
  EXPECT_TRUE(attacker.IsLocation(LOCATION_GRAVE) && other.IsLocation(LOCATION_GRAVE));
}

// Destroyed by its own player's effect it does nothing; by the opponent's it mills.
TEST(Lightsworn, TheXyzAnswersOnlyTheOpponentsDestruction) {
  Board board;
  Card xyz = board.Place(me, LOCATION_MZONE, kXyz);
  board.Destroy(me, xyz).NeverOffering(xyz).Resolve();
  Card again = board.Place(me, LOCATION_MZONE, kXyz);
  board.Destroy(opponent, again).Trigger(again).Resolve();
  // Both Xyz monsters lie in the Graveyard and the second one milled 3 cards: 2 + 3 = 5. Had the
  // first triggered as well, the number would be higher.
  EXPECT_EQ(Grave(me), 5);
}

// Its answer to its destruction is once per turn by name.
TEST(Lightsworn, TheXyzAnswersItsDestructionOncePerTurn) {
  Board board;
  // Leaves plenty of cards after the first mill, so that an empty Deck cannot be why the second
  // copy stays silent.
  board.Fill(me, LOCATION_DECK, 6);
  Card first = board.Place(me, LOCATION_MZONE, kXyz);
  board.Destroy(opponent, first).Trigger(first).Resolve();
  Card second = board.Place(me, LOCATION_MZONE, kXyz);
  board.Destroy(opponent, second).NeverOffering(second).Resolve();
}

// Destroyed in the middle of an effect that goes on, it still answers once that effect is over.
TEST(Lightsworn, TheXyzAnswersADestructionInTheMiddleOfAnEffect) {
  Board board;
  Card xyz = board.Place(me, LOCATION_MZONE, kXyz);
  Card after = board.Place(opponent, LOCATION_HAND);
  // The helper destroys the Xyz and then goes on to do something with the other card, so the
  // destruction is not the last thing to happen. The trigger must not be lost for that; the Xyz
  // and 3 milled cards make 4.
  board.DestroyAmidEffect(opponent, xyz, after).Trigger(xyz).Resolve();
  EXPECT_EQ(Grave(me), 4);
}

// Milled from the Deck, the Equip Spell targets a monster and attaches itself; sent from the hand
// it does not trigger. If it has left the Graveyard before its effect resolves, nothing is
// equipped.
TEST(Lightsworn, TheEquipEquipsItselfOnlyFromTheDeck) {
  Board board;
  Card monster = board.Place(me, LOCATION_MZONE, kWarrior);
  Card equip = board.Place(me, LOCATION_DECK, kEquip);
  int attack = monster.GetAttack();
  board.Do(me, [](const Call& call) { Duel::DiscardDeck(call.tp, 1, REASON_EFFECT); })
      .Trigger(equip)
      .Choose({monster})
      .Resolve();
  EXPECT_EQ(equip.GetEquipTarget(), monster);
  EXPECT_TRUE(equip.IsControler(me) && equip.IsLocation(LOCATION_SZONE));
  // The warrior also grows with Lightsworn monsters in its controller's Graveyard. None is there
  // before or after, so the difference is the equip bonus alone.
  EXPECT_EQ(monster.GetAttack(), attack + 700);

  Card from_hand = board.Place(me, LOCATION_HAND, kEquip);
  board.SendToGrave(me, from_hand).NeverOffering(from_hand).Resolve();

  Board gone;
  Card wielder = gone.Place(me, LOCATION_MZONE, kWarrior);
  Card lost = gone.Place(me, LOCATION_DECK, kEquip);
  gone.Do(me, [](const Call& call) { Duel::DiscardDeck(call.tp, 1, REASON_EFFECT); })
      .Trigger(lost)
      .Choose({wielder})
      .Meanwhile([&] { Duel::Remove(lost, POS_FACEUP, REASON_EFFECT); })
      .Resolve();
  EXPECT_FALSE(wielder.HasEquipCard());
}

// The Warrior is a legal target, so in the first half only the five occupied zones keep the equip
// from triggering. In the second half a zone is free, but the only monster is not Lightsworn and
// the card cannot be activated from the hand.
TEST(Lightsworn, TheEquipNeedsAFreeSpellTrapZone) {
  Board board;
  board.Place(me, LOCATION_MZONE, kWarrior);
  board.Fill(me, LOCATION_SZONE, 5, {.type = TYPE_SPELL});
  Card equip = board.Place(me, LOCATION_DECK, kEquip);
  board.Do(me, [](const Call& call) { Duel::DiscardDeck(call.tp, 1, REASON_EFFECT); })
      .NeverOffering(equip)
      .Resolve();
  // It stays only on a Lightsworn monster.
  Board other;
  Card plain = other.Place(me, LOCATION_MZONE, {});
  EXPECT_FALSE(other.CanActivate(other.Place(me, LOCATION_HAND, kEquip)));
  EXPECT_TRUE(plain.IsLocation(LOCATION_MZONE));
}

// The Synchro's sending and its mill name no player, unlike the End Phase mills: here the Synchro
// is the opponent's.
TEST(Lightsworn, TheSynchrosMillIsDeclaredForNoPlayer) {
  {
    Board board({.turn_player = opponent});
    Card synchro = board.Place(opponent, LOCATION_EXTRA, kSynchro);
    Card tuner = board.Place(opponent, LOCATION_MZONE, kLightswornTuner);
    Card other = board.Place(opponent, LOCATION_MZONE, kLightsworn);
    board.Place(opponent, LOCATION_DECK, kAngel);
    board.SpecialSummon(synchro)
        .Choose({tuner, other})
        .Trigger(synchro)
        .Inspect([] { ExpectDeclaredFrom(1, CATEGORY_TOGRAVE, 1, PLAYER_0, LOCATION_DECK); })
        .ChooseAny()
        .Resolve();
  }
  {
    Board board({.turn_player = opponent, .deck = 10});
    Card synchro = board.Place(opponent, LOCATION_MZONE, kSynchro);
    Group fuel = board.Fill(opponent, LOCATION_GRAVE, 2, kLightsworn);
    board.Activate(synchro, 1)
        .Choose(fuel)
        .Inspect([] {
          std::optional<OperationInfo> info = Duel::GetOperationInfo(1, CATEGORY_DECKDES);
          ASSERT_TRUE(info.has_value());
          // The declared count is 0 and the size of the mill is carried in param instead: 2, the
          // number of cards banished for the cost.
          EXPECT_EQ(std::tuple(info->count, info->player, info->param),
                    std::tuple(0, PLAYER_0, std::int64_t{2}));
        })
        .Resolve();
  }
}

// The Priestess's and the Angel's destructions declare their targets.
TEST(Lightsworn, ThePriestesssAndTheAngelsDestructionsAreDeclared) {
  Board board;
  Card priestess = board.Place(me, LOCATION_MZONE, kPriestess);
  Card fuel = board.Place(me, LOCATION_GRAVE, kAngel);
  Card lasting = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS},
                             {.position = POS_FACEUP});
  Card quick = board.PlaceQuick(opponent);
  board.Activate(quick)
      .Respond(priestess)
      .Choose({fuel})
      .Choose({lasting})
      .Inspect([&] { ExpectDeclared(2, CATEGORY_DESTROY, lasting, PLAYER_0); })
      .Resolve();
  EXPECT_TRUE(lasting.IsLocation(LOCATION_GRAVE));

  Board angel_board;
  Card angel = angel_board.Place(me, LOCATION_MZONE, kAngel);
  Card set =
      angel_board.Place(opponent, LOCATION_SZONE, {.type = TYPE_TRAP}, {.position = POS_FACEDOWN});
  angel_board.Activate(angel)
      .Choose({set})
      .Inspect([&] { ExpectDeclared(1, CATEGORY_DESTROY, set, PLAYER_0); })
      .Resolve();
  EXPECT_TRUE(set.IsLocation(LOCATION_GRAVE));
}

}  // namespace
