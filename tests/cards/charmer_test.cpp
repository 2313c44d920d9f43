/*
 * Plays out short duels that pin down how a group of Charmer cards behave: a Spell, two monsters
 * with hand or flip effects, a summoned form, a Continuous Trap and a Link monster. Each scenario
 * builds its own Board, places cards, then either asks whether an action is open or writes a chain
 * of expected moves that ends in Resolve, and afterwards checks places, controllers, attack values
 * or life points. The loops build a new Board per case, so once-per-turn uses do not carry over
 * from one case to the next. Duel calls take no board, so they must come while the Board they ask
 * about is alive. By names the player whose decision comes next, which matters when a trigger
 * belongs to the player who did not make the move.
 */
#include "board.h"
#include "while_it_waits.h"

namespace {

// A card placed by one of these passcodes is a card under test with its own effects; one placed
// from a Plain has just the traits listed for it. That keeps the surrounding cards from adding
// effects of their own.
constexpr Passcode kGathering = 11911336;
constexpr Passcode kWaterCharmer = 15746348;
constexpr Passcode kDarkCharmer = 19327348;
constexpr Passcode kPossessed = 21390858;
constexpr Passcode kBond = 25704359;
constexpr Passcode kLink = 27519978;

// Belongs to the family through its setcode alone, with no passcode, so the tests that use it
// check that the effects look for the setcode. Attack and level stay at their defaults; a test
// that depends on those must build its own Plain.
Plain Charmer(Attribute attribute) {
  return {.setcodes = {SET_CHARMER}, .attribute = attribute, .race = RACE_SPELLCASTER};
}

// ---- Adding four Attributes at once, and the Fusion from the Graveyard

TEST(Charmer, TheSpellAddsFourAttributesFromEachPlaceAndShufflesTwoBack) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kGathering);
  Card copy = board.Place(me, LOCATION_HAND, kGathering);
  Card water = board.Place(me, LOCATION_DECK, Charmer(ATTRIBUTE_WATER));
  Card fire = board.Place(me, LOCATION_GRAVE, Charmer(ATTRIBUTE_FIRE));
  Card wind = board.Place(me, LOCATION_REMOVED, Charmer(ATTRIBUTE_WIND));
  Card earth = board.Place(me, LOCATION_DECK, Charmer(ATTRIBUTE_EARTH));
  // With a second EARTH card there are five candidates but four Attributes, so the pick of four
  // has to settle on one of the two.
  board.Place(me, LOCATION_DECK, Charmer(ATTRIBUTE_EARTH));
  Card kept = board.Place(me, LOCATION_HAND);
  // The first Choose takes four cards of different Attributes from Deck, Graveyard and banished
  // cards; the second names the two that go back. WATER started in the Deck and FIRE in the
  // Graveyard, yet both end in the Deck, so the return does not depend on where a card came from.
  board.Activate(spell).Choose({water, fire, wind, earth}).Choose({water, fire}).Resolve();
  EXPECT_TRUE(wind.IsLocation(LOCATION_HAND) && earth.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(water.IsLocation(LOCATION_DECK) && fire.IsLocation(LOCATION_DECK));
  EXPECT_TRUE(kept.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(board.WasShown(earth, opponent));
  // The Deck now holds WATER, FIRE and the spare EARTH, and these two raise it to five Attributes.
  // The copy therefore has enough candidates, and its refusal can come from nothing but the limit
  // by name.
  board.Place(me, LOCATION_DECK, Charmer(ATTRIBUTE_LIGHT));
  board.Place(me, LOCATION_DECK, Charmer(ATTRIBUTE_DARK));
  EXPECT_FALSE(board.CanActivate(copy));  // once per turn by name
}

TEST(Charmer, TheSpellNeedsFourAttributesAmongItsCandidates) {
  struct Case {
    const char* what;
    Location fourth_place;
    Position fourth_position;
    Attribute fourth;
    bool offered;
  };
  // Naming the type in the first row is enough for the list to be deduced; the later rows are
  // converted to it. The three rows differ just in the last candidate, so the answer turns on that
  // card.
  for (auto [what, place, position, fourth, offered] :
       {Case{"a fourth Attribute in the Deck", LOCATION_DECK, POS_NONE, ATTRIBUTE_DARK, true},
        {"a fifth card of a known Attribute", LOCATION_DECK, POS_NONE, ATTRIBUTE_FIRE, false},
        {"a fourth Attribute banished face-down", LOCATION_REMOVED, POS_FACEDOWN, ATTRIBUTE_DARK,
         false}}) {
    SCOPED_TRACE(what);
    Board board;
    Card spell = board.Place(me, LOCATION_HAND, kGathering);
    // Four cards but three Attributes, since WIND comes twice. A DARK Charmer in the Deck makes
    // four and opens the Spell; another FIRE makes five cards and still three Attributes. The
    // LIGHT card placed below would be the fourth Attribute if the family were not checked, and
    // would make both refused rows pass wrongly.
    for (Attribute a : {ATTRIBUTE_WATER, ATTRIBUTE_FIRE, ATTRIBUTE_WIND, ATTRIBUTE_WIND}) {
      board.Place(me, LOCATION_DECK, Charmer(a));
    }
    board.Place(me, place, Charmer(fourth), {.position = position});
    board.Place(me, LOCATION_DECK, {.attribute = ATTRIBUTE_LIGHT});  // no Charmer
    EXPECT_EQ(board.CanActivate(spell), offered);
  }
}

TEST(Charmer, TheFusionUsesOnlyFamilyMaterialsAndSilencesTheOpponentForOneChain) {
  for (bool outsider : {false, true}) {
    SCOPED_TRACE(outsider ? "an outsider among the materials" : "family materials");
    Board board;
    Card spell = board.Place(me, LOCATION_GRAVE, kGathering);
    Card fusion = board.Place(me, LOCATION_EXTRA, {.type = TYPE_FUSION | TYPE_EFFECT});
    // The recipe asks for two Spellcasters and nothing about the family. Both versions of the
    // second material satisfy it, so a refusal with the outsider comes from the Spell's own limit
    // and not from the Fusion monster's.
    Fusion::AddProcMixN(fusion, material::OfRace(RACE_SPELLCASTER), 2);
    Card charmer = board.Place(me, LOCATION_MZONE, Charmer(ATTRIBUTE_WATER));
    Card other = board.Place(
        me, LOCATION_MZONE,
        outsider ? Plain{.race = RACE_SPELLCASTER}
                 : Plain{.setcodes = {SET_FAMILIAR_POSSESSED}, .race = RACE_SPELLCASTER});
    // With the outsider the activation itself is refused, so there is nothing to resolve and the
    // rest of the scenario does not apply.
    if (outsider) {
      EXPECT_FALSE(board.CanActivate(spell));
      continue;
    }
    // An answer that the opponent could give only once the monster stands.
    Card answer = board.Place(opponent, LOCATION_MZONE);
    // The condition keeps this effect closed while the Spell is being activated. Without it, a
    // refusal might concern the activation and would say nothing about the window that follows the
    // summon.
    Quick(answer, LOCATION_MZONE)
        .SetCondition([fusion](const Call&) { return fusion.IsLocation(LOCATION_MZONE); })
        .SetOperation({})
        .Register();
    // NeverOffering covers the whole run up to Resolve, so the opponent must get no chance to
    // answer even though the condition has become true. The CanActivate check further down shows
    // that the same effect opens again afterwards, so the silence is not for the whole turn.
    board.Activate(spell).Choose({charmer, other}).NeverOffering(answer).Resolve();
    EXPECT_TRUE(fusion.IsLocation(LOCATION_MZONE));
    EXPECT_TRUE(spell.IsLocation(LOCATION_REMOVED));
    EXPECT_TRUE(board.CanActivate(answer)) << "once the window after that chain has closed";
    Card copy = board.Place(me, LOCATION_GRAVE, kGathering);
    // Two new family Spellcasters, together with the second Fusion monster below, give the copy a
    // complete summon to make. Its refusal thus rests on the name and not on missing materials.
    board.Place(me, LOCATION_MZONE, Charmer(ATTRIBUTE_FIRE));
    board.Place(me, LOCATION_MZONE, Charmer(ATTRIBUTE_WIND));
    Card another = board.Place(me, LOCATION_EXTRA, {.type = TYPE_FUSION | TYPE_EFFECT});
    Fusion::AddProcMixN(another, material::OfRace(RACE_SPELLCASTER), 2);
    EXPECT_FALSE(board.CanActivate(copy));  // once per turn by name
  }
}

// ---- The WATER Charmer

TEST(Charmer, TheWaterSearchNeedsALevelAtLeastTheDiscardedOnes) {
  // The discard costs a WATER monster of level 4, so a WATER card of level 3 in the Deck is too
  // low, level 4 is the lowest allowed and level 5 also passes.
  for (auto [deck_level, offered] : {std::pair(3, false), {4, true}, {5, true}}) {
    SCOPED_TRACE(deck_level);
    Board board;
    Card card = board.Place(me, LOCATION_HAND, kWaterCharmer);
    board.Place(me, LOCATION_HAND, {.attribute = ATTRIBUTE_WATER, .level = 4});
    // If this FIRE card could be discarded, level 3 would be high enough against its level 1. The
    // FIRE card of level 8 in the Deck guards the other side: if it could be searched, it would
    // beat level 4. Either mistake would open the first case, which has to stay closed.
    board.Place(me, LOCATION_HAND, {.attribute = ATTRIBUTE_FIRE, .level = 1});
    board.Place(me, LOCATION_DECK, {.attribute = ATTRIBUTE_WATER, .level = deck_level});
    board.Place(me, LOCATION_DECK, {.attribute = ATTRIBUTE_FIRE, .level = 8});
    EXPECT_EQ(board.CanActivate(card), offered);
  }
}

TEST(Charmer, TheWaterSearchLocksOtherAttributesMonsterEffectsForTheTurn) {
  Board board;
  Card card = board.Place(me, LOCATION_HAND, kWaterCharmer);
  Card copy = board.Place(me, LOCATION_HAND, kWaterCharmer);
  Card discarded = board.Place(me, LOCATION_HAND, {.attribute = ATTRIBUTE_WATER, .level = 2});
  // Against a discarded level 2, this level 1 card is out, while the level 3 and level 2 cards
  // below both qualify. That leaves a choice, which is why the script names the card to be found.
  board.Place(me, LOCATION_DECK, {.attribute = ATTRIBUTE_WATER, .level = 1});
  Card found = board.Place(me, LOCATION_DECK, {.attribute = ATTRIBUTE_WATER, .level = 3});
  board.Place(me, LOCATION_DECK, {.attribute = ATTRIBUTE_WATER, .level = 2});
  // A second card to discard, so that the copy could still pay its cost later; the level 2 card
  // left in the Deck would be its target. The copy is therefore refused by name and not for lack
  // of cards.
  board.Place(me, LOCATION_HAND, {.attribute = ATTRIBUTE_WATER, .level = 2});
  Card fire = board.PlaceQuick(me, TYPE_MONSTER);
  Card spell = board.PlaceQuick(me, TYPE_SPELL);
  Card scale = board.Place(me, LOCATION_PZONE, {.type = TYPE_PENDULUM});  // EARTH
  Ignition(scale, LOCATION_PZONE).Register();
  Card theirs = board.PlaceQuick(opponent, TYPE_MONSTER);
  // The first choice pays the cost, in which the activated card goes to the Graveyard together
  // with the chosen one; the second picks the card to add.
  board.Activate(card).Choose(discarded).Choose(found).Resolve();
  EXPECT_TRUE(card.IsLocation(LOCATION_GRAVE) && discarded.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(found.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(board.WasShown(found, opponent));
  EXPECT_FALSE(board.CanActivate(fire));
  EXPECT_TRUE(board.CanActivate(spell));
  EXPECT_TRUE(board.CanActivate(scale));  // a Pendulum effect is no monster effect
  EXPECT_FALSE(board.CanActivate(copy));  // once per turn by name
  // The lock was checked during my turn. This passes to the opponent's turn, where their monster
  // effect has to be usable.
  board.EndTurn().Resolve();
  EXPECT_TRUE(board.CanActivate(theirs));
}

TEST(Charmer, TheWaterCharmerAnswersTheBattleDestructionOfYourWaterMonster) {
  for (auto [attribute, offered] : {std::pair(ATTRIBUTE_WATER, true), {ATTRIBUTE_FIRE, false}}) {
    SCOPED_TRACE(attribute);
    Board board({.turn_player = opponent});
    Card card = board.Place(me, LOCATION_HAND, kWaterCharmer);
    // With 500 ATK against 2000 this monster is destroyed in both cases, so the Attribute alone
    // decides whether the card in the hand may answer.
    Card mine = board.Place(me, LOCATION_MZONE, {.attribute = attribute, .attack = 500});
    Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 2000});
    if (offered) {
      // The WATER case needs a second full set: another copy in the hand, another WATER monster
      // and a fresh attacker. The second battle then repeats the condition exactly, and the only
      // difference is that the effect has been used this turn.
      Card copy = board.Place(me, LOCATION_HAND, kWaterCharmer);
      Card again = board.Place(me, LOCATION_MZONE, {.attribute = attribute, .attack = 500});
      Card second = board.Place(opponent, LOCATION_MZONE, {.attack = 2000});
      // The attack is the opponent's move, so By hands the decision to me before the trigger is
      // named.
      board.Attack(attacker, mine).By(me).Trigger(card).Resolve();
      EXPECT_TRUE(card.IsLocation(LOCATION_MZONE));
      board.Attack(second, again).NeverOffering(copy).Resolve();  // once per turn by name
    } else {
      board.Attack(attacker, mine).NeverOffering(card).Resolve();
      EXPECT_TRUE(card.IsLocation(LOCATION_HAND));
    }
  }
}

// ---- The DARK Charmer and its Familiar-Possessed form

TEST(Charmer, TheFlipTakesADarkMonsterForAsLongAsItPointsToIt) {
  Board board;
  // The card starts face-down so that the Reposition below turns it up and sets off its flip
  // effect.
  Card card = board.Place(me, LOCATION_MZONE, kDarkCharmer, {.position = POS_FACEDOWN_DEFENSE});
  Card light = board.Place(opponent, LOCATION_MZONE, {.attribute = ATTRIBUTE_LIGHT});
  Card dark = board.Place(opponent, LOCATION_MZONE, {.attribute = ATTRIBUTE_DARK});
  // Offering checks the list of targets before one is taken: the LIGHT monster is face-up on the
  // same field and must be missing from it.
  board.Reposition(card).Offering({dark}).Choose(dark).Resolve();
  EXPECT_TRUE(dark.IsControler(me));
  EXPECT_TRUE(light.IsControler(opponent));
  // Control is not given for good: once the Charmer has left the field it no longer points to the
  // monster. The Settle step runs before the check so that the return has happened by then.
  board.Destroy(opponent, card).Resolve();
  board.Settle().Resolve();
  EXPECT_TRUE(dark.IsControler(opponent));
}

TEST(Charmer, TheFlipTakesNoMonsterTurnedFaceDown) {
  Board board;
  Card card = board.Place(me, LOCATION_MZONE, kDarkCharmer, {.position = POS_FACEDOWN_DEFENSE});
  Card dark = board.Place(opponent, LOCATION_MZONE, {.attribute = ATTRIBUTE_DARK});
  // The target turns face-down after the effect is activated and before it resolves. There is a
  // single DARK monster, so no choice is scripted.
  board.Reposition(card)
      .Meanwhile([&] { Duel::ChangePosition(dark, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  board.Settle().Resolve();
  // Turning the monster up again checks that the failed effect left nothing behind. If the Charmer
  // still pointed to it, control could change late, at this moment or in the Settle that follows.
  board.ChangePosition(opponent, dark, POS_FACEUP_ATTACK).Resolve();
  board.Settle().Resolve();
  EXPECT_TRUE(dark.IsControler(opponent));
}

TEST(Charmer, TheFlipDestroyedInBattleTakesNothing) {
  Board board({.turn_player = opponent});
  Card card = board.Place(me, LOCATION_MZONE, kDarkCharmer, {.position = POS_FACEDOWN_DEFENSE});
  Card dark = board.Place(opponent, LOCATION_MZONE, {.attribute = ATTRIBUTE_DARK, .attack = 2000});
  // The attack on the face-down Charmer flips it, but the 2000 ATK monster destroys it in the same
  // battle. By the time its effect could take control it is no longer on the field to hold the
  // monster.
  board.Attack(dark, card).Resolve();
  EXPECT_TRUE(card.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(dark.IsControler(opponent));
}

TEST(Charmer, TheFlipLetsGoOfATargetThatTurnedFacedown) {
  Board board;
  Card card = board.Place(me, LOCATION_MZONE, kDarkCharmer, {.position = POS_FACEDOWN_DEFENSE});
  Card dark = board.Place(opponent, LOCATION_MZONE, {.attribute = ATTRIBUTE_DARK});
  // Here it is the Charmer itself that turns face-down between the choice and the resolution. The
  // target stays face-up and is still a DARK monster, yet it is not taken, because the hold
  // depends on the Charmer as well.
  board.Reposition(card)
      .Choose(dark)
      .Meanwhile([&] { Duel::ChangePosition(card, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  EXPECT_TRUE(dark.IsControler(opponent));
}

TEST(Charmer, ThePossessedNeedsTheDarkCharmerAndAnotherDarkMonster) {
  struct Case {
    const char* what;
    Plain first, second;
    bool offered;
  };
  const Plain dark = {.attribute = ATTRIBUTE_DARK};
  // Each refused row breaks one requirement: two DARK monsters lack the named Charmer, and the
  // Charmer with a LIGHT monster lacks the second DARK one.
  for (auto [what, first, second, offered] :
       {Case{"the Charmer and a DARK monster", {.code = kDarkCharmer}, dark, true},
        {"two DARK monsters", dark, dark, false},
        {"the Charmer and a LIGHT monster",
         {.code = kDarkCharmer},
         {.attribute = ATTRIBUTE_LIGHT},
         false}}) {
    SCOPED_TRACE(what);
    Board board;
    Card card = board.Place(me, LOCATION_HAND, kPossessed);
    // A row with a code asks for the card itself, which is placed by passcode so that it counts by
    // name; a row without one is placed from its traits.
    if (first.code) {
      board.Place(me, LOCATION_MZONE, kDarkCharmer);
    } else {
      board.Place(me, LOCATION_MZONE, first);
    }
    board.Place(me, LOCATION_MZONE, second);
    EXPECT_EQ(board.CanSpecialSummon(card), offered);
  }
}

TEST(Charmer, ThePossessedFromTheDeckPiercesAndSearchesALightSpellcaster) {
  Board board;
  Card card = board.Place(me, LOCATION_DECK, kPossessed);
  Card charmer = board.Place(me, LOCATION_MZONE, kDarkCharmer);
  Card dark = board.Place(me, LOCATION_MZONE, {.attribute = ATTRIBUTE_DARK});
  // This one has the right Attribute and Type but level 5, and the next has level 3 but is DARK.
  // Both are out, which leaves the third as the single card to find, so no choice follows the
  // trigger.
  board.Place(me, LOCATION_DECK,
              {.attribute = ATTRIBUTE_LIGHT, .race = RACE_SPELLCASTER, .level = 5});
  board.Place(me, LOCATION_DECK,
              {.attribute = ATTRIBUTE_DARK, .race = RACE_SPELLCASTER, .level = 3});
  Card found = board.Place(me, LOCATION_DECK,
                           {.attribute = ATTRIBUTE_LIGHT, .race = RACE_SPELLCASTER, .level = 3});
  // The two chosen monsters are the price of the summon and go to the Graveyard. The summon then
  // sets off the search.
  board.SpecialSummon(card).Choose({charmer, dark}).Trigger(card).Resolve();
  EXPECT_TRUE(charmer.IsLocation(LOCATION_GRAVE) && dark.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(found.IsLocation(LOCATION_HAND));
  Card wall =
      board.Place(opponent, LOCATION_MZONE, {.defense = 1000}, {.position = POS_FACEUP_DEFENSE});
  board.Attack(card, wall).Resolve();
  // The attacker has 1850 ATK against 1000 DEF, so piercing deals 850. Without it, a monster in
  // Defense Position would absorb the battle and the total would stay at 8000.
  EXPECT_EQ(Duel::GetLP(opponent), 8000 - 850);
}

TEST(Charmer, ThePossessedSummonedOtherwiseDoesNotSearch) {
  Board board;
  Card card = board.Place(me, LOCATION_HAND, kPossessed);
  board.Place(me, LOCATION_DECK,
              {.attribute = ATTRIBUTE_LIGHT, .race = RACE_SPELLCASTER, .level = 4});
  // The same card, summoned by another effect instead of its own procedure. The hand count of 0
  // then shows both that it left the hand and that no search filled it again.
  board.SummonByEffect(card).NeverOffering(card).Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), 0);
  Card wall =
      board.Place(opponent, LOCATION_MZONE, {.defense = 1000}, {.position = POS_FACEUP_DEFENSE});
  board.Attack(card, wall).Resolve();
  // The same wall as in the test before, where piercing would leave 7150. The full 8000 shows that
  // piercing, like the search, depends on how the monster was summoned.
  EXPECT_EQ(Duel::GetLP(opponent), 8000);
}

// ---- The Continuous Trap

TEST(Charmer, TheTrapKeepsCharmersAndStrengthensAttackingPossessedOnes) {
  Board board;
  board.Place(me, LOCATION_SZONE, kBond, {.position = POS_FACEUP});
  Card charmer = board.Place(me, LOCATION_MZONE, Charmer(ATTRIBUTE_FIRE));
  Card possessed =
      board.Place(me, LOCATION_MZONE, {.setcodes = {SET_FAMILIAR_POSSESSED}, .attack = 1000});
  Card strong = board.Place(opponent, LOCATION_MZONE, {.attack = 1500});
  // This attack has to come first: it needs the 1500 ATK monster on the field, and the next attack
  // destroys it. The Charmer survives its battle because the Trap protects it.
  board.Attack(charmer, strong).Resolve();
  EXPECT_TRUE(charmer.IsLocation(LOCATION_MZONE));
  board.Attack(possessed, strong).Resolve();
  EXPECT_TRUE(strong.IsLocation(LOCATION_GRAVE));
  // The boost makes 1000 into 1800 for the battle, which beats 1500 by 300. The attack read
  // afterwards is 1000 again, so the gain does not outlast the battle.
  EXPECT_EQ(Duel::GetLP(opponent), 8000 - 300);
  EXPECT_EQ(possessed.GetAttack(), 1000);
}

TEST(Charmer, TheTrapsBoostSkipsADirectAttack) {
  Board board;
  board.Place(me, LOCATION_SZONE, kBond, {.position = POS_FACEUP});
  Card possessed =
      board.Place(me, LOCATION_MZONE, {.setcodes = {SET_FAMILIAR_POSSESSED}, .attack = 1000});
  // No target is given, so the attack is direct. It deals 1000; with the 800 added the opponent
  // would be left with 6200 instead of 7000.
  board.Attack(possessed).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 7000);
}

// What befalls the attacker at the start of damage calculation, by the cost of its own trigger:
// turned face-down and up it is still the attacker and gains the 800 ATK; banished and returned it
// is a new card and no attacker, though the battle still names it, and gains nothing.
TEST(Charmer, TheTrapsBoostIsForTheMonsterStillAttacking) {
  struct Case {
    WhileItWaits befalls;
    int attack;
  };
  for (const Case& c : {Case{kTurnedFaceDownAndUp, 1800}, Case{kBanishedAndReturned, 1000}}) {
    SCOPED_TRACE(c.befalls.what);
    Board board;
    board.Place(me, LOCATION_SZONE, kBond, {.position = POS_FACEUP});
    Card possessed =
        board.Place(me, LOCATION_MZONE, {.setcodes = {SET_FAMILIAR_POSSESSED}, .attack = 1000});
    Card strong = board.Place(opponent, LOCATION_MZONE, {.attack = 1500});
    // Set once the move has happened. The reading below waits for it, as a value taken earlier
    // would show the state before the monster was moved.
    bool befallen = false;
    board.MovesItselfOn(
        possessed, EVENT_PRE_DAMAGE_CALCULATE,
        [&](const Call& call) {
          // A probe just asks whether the cost can be paid. It must answer without moving the
          // monster, or the change would already happen while the effect is merely being
          // considered.
          if (call.IsProbe()) return true;
          c.befalls.befalls(call.Handler());
          befallen = true;
          return true;
        },
        /*forced=*/true);
    // Filled in by the effect below when it resolves. It starts at 0, which matches neither
    // expected value, so a reading that never took place fails both cases.
    int seen = 0;
    // The attack has to be read from inside the damage calculation, since the boost is gone after
    // the battle. The two flags let this effect be activated in that window, which is closed to
    // ordinary ones.
    Card look = board.PlaceQuick(
        me, TYPE_MONSTER, Action{.operation = [&](const Call&) { seen = possessed.GetAttack(); }},
        EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_DAMAGE_CAL);
    // The reading responds when three things hold: the monster has been moved, the phase is damage
    // calculation, and no chain is in progress. The last keeps it from joining the chain of the
    // trigger that moved the monster.
    board.Attack(possessed, strong)
        .RespondWhen(
            [&] {
              return befallen && Duel::GetCurrentPhase() == PHASE_DAMAGE_CAL &&
                     Duel::GetCurrentChain() == 0;
            },
            look)
        .Resolve();
    // Turned face-down and up, it wins with 1800 against 1500. Banished and returned, it has 1000
    // but is no longer in the battle, so it is not destroyed either.
    EXPECT_TRUE(possessed.IsLocation(LOCATION_MZONE));
    EXPECT_EQ(seen, c.attack);
  }
}

// The monster it attacks banished and put back at the start of damage calculation is a new card
// out of the battle: the possessed monster no longer battles it and gains nothing for the rest of
// that window.
TEST(Charmer, TheTrapsBoostEndsOnceTheAttackTargetCameBackANewCard) {
  Board board;
  board.Place(me, LOCATION_SZONE, kBond, {.position = POS_FACEUP});
  Card possessed =
      board.Place(me, LOCATION_MZONE, {.setcodes = {SET_FAMILIAR_POSSESSED}, .attack = 1000});
  Card holder = board.Place(me, LOCATION_MZONE);
  Card strong = board.Place(opponent, LOCATION_MZONE, {.attack = 1500});
  // The value is passed as a function so that it is read during the window and not when the call
  // is written. A result of 1800 would mean that the boost had outlived the battle it belongs to.
  EXPECT_EQ(ReadOnceMovedAtDamageCalculation(board, possessed, strong, holder, strong,
                                             [&] { return possessed.GetAttack(); }),
            1000);
}

TEST(Charmer, TheTrapSummonsASpellcasterOfAnotherAttributeThanTheDestroyed) {
  struct Case {
    const char* what;
    std::vector<Attribute> destroyed;
    bool fire_offered;
  };
  // The summoned monster must differ from at least one of those destroyed together. FIRE against
  // FIRE alone does not, however many there were; FIRE against FIRE and WATER does, through the
  // WATER one.
  for (auto [what, destroyed, fire_offered] :
       {Case{"one FIRE monster", {ATTRIBUTE_FIRE}, false},
        {"two FIRE monsters", {ATTRIBUTE_FIRE, ATTRIBUTE_FIRE}, false},
        {"a FIRE and a WATER monster", {ATTRIBUTE_FIRE, ATTRIBUTE_WATER}, true}}) {
    SCOPED_TRACE(what);
    Board board;
    Card trap = board.Place(me, LOCATION_SZONE, kBond, {.position = POS_FACEUP});
    Group gone;
    // The monsters are collected and destroyed as one group, so the Trap sees a single destruction
    // with one or two Attributes. Destroying them one after the other would give separate events.
    for (Attribute a : destroyed) gone.AddCard(board.Place(me, LOCATION_MZONE, {.attribute = a}));
    Card fire =
        board.Place(me, LOCATION_DECK,
                    {.attribute = ATTRIBUTE_FIRE, .race = RACE_SPELLCASTER, .defense = 1500});
    // Its Attribute would do in all three cases, but 1400 DEF is not the 1500 the Trap looks for.
    // If DEF were not checked, the two refused cases would open.
    board.Place(me, LOCATION_DECK,
                {.attribute = ATTRIBUTE_WIND, .race = RACE_SPELLCASTER, .defense = 1400});
    if (fire_offered) {
      board.Destroy(opponent, gone).By(me).Trigger(trap).InPosition(POS_FACEDOWN_DEFENSE).Resolve();
      EXPECT_TRUE(fire.IsLocation(LOCATION_MZONE) && fire.IsFacedown());
      // A monster summoned face-down would otherwise leave the opponent no proof that it was a
      // legal one.
      EXPECT_TRUE(board.WasShown(fire, opponent));
    } else {
      board.Destroy(opponent, gone).NeverOffering(trap).Resolve();
      EXPECT_TRUE(fire.IsLocation(LOCATION_DECK));
    }
  }
}

TEST(Charmer, TheTrapAnswersADestructionByBattle) {
  Board board({.turn_player = opponent});
  Card trap = board.Place(me, LOCATION_SZONE, kBond, {.position = POS_FACEUP});
  Card called = board.Place(
      me, LOCATION_DECK, {.attribute = ATTRIBUTE_WIND, .race = RACE_SPELLCASTER, .defense = 1500});
  Card mine = board.Place(me, LOCATION_MZONE, {.attack = 500});
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 2000});
  // The monster with 500 ATK falls to the attacker's 2000. This covers the battle route, next to
  // the tests where the destruction comes from an effect.
  board.Attack(attacker, mine).By(me).Trigger(trap).InPosition(POS_FACEUP_ATTACK).Resolve();
  EXPECT_TRUE(called.IsLocation(LOCATION_MZONE) && called.IsFaceup());
}

TEST(Charmer, TheTrapAnswersADestructionThatWasNotTheLastThingDone) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kBond, {.position = POS_FACEUP});
  Card called = board.Place(
      me, LOCATION_DECK, {.attribute = ATTRIBUTE_WIND, .race = RACE_SPELLCASTER, .defense = 1500});
  Card mine = board.Place(me, LOCATION_MZONE);
  board
      .Do(opponent,
          [mine](const Call& call) {
            Duel::Destroy(mine, REASON_EFFECT);
            // The break makes the draw a later event than the destruction. An optional trigger
            // that requires its event to be the last thing to happen would miss its timing here;
            // the Trap must still be offered.
            Duel::BreakEffect();
            Duel::Draw(call.tp, 1, REASON_EFFECT);
          })
      .By(me)
      .Trigger(trap)
      .Resolve();
  EXPECT_TRUE(called.IsLocation(LOCATION_MZONE));
}

// The destroyed monster is banished from the Graveyard before the trap's window, and so no longer
// shows that it was mine in the Monster Zone: its Attribute is still the one left out.
TEST(Charmer, TheTrapLeavesOutTheAttributeOfAMonsterThatMovedOn) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kBond, {.position = POS_FACEUP});
  Card fire = board.Place(me, LOCATION_DECK,
                          {.attribute = ATTRIBUTE_FIRE, .race = RACE_SPELLCASTER, .defense = 1500});
  Card mine = board.Place(me, LOCATION_MZONE, {.attribute = ATTRIBUTE_FIRE});
  board
      .Do(opponent,
          [mine](const Call&) {
            Duel::Destroy(mine, REASON_EFFECT);
            // Keeps the two moves apart, so that the monster is first destroyed and sent to the
            // Graveyard and is banished from there afterwards.
            Duel::BreakEffect();
            Duel::Remove(mine, POS_FACEUP, REASON_EFFECT);
          })
      .NeverOffering(trap)
      .Resolve();
  // Stops the test if the second move did not happen. Without it the monster would still be in the
  // Graveyard, and the result below would say nothing about one that moved on.
  ASSERT_TRUE(mine.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(fire.IsLocation(LOCATION_DECK));
}

// A FIRE monster is destroyed, then, after a break, a WATER one: the trigger that answers the FIRE
// one leaves out FIRE alone, and offers no Spellcaster of its own Attribute for the later WATER
// one.
TEST(Charmer, EachTrapTriggerLeavesOutTheAttributeOfItsOwnDestruction) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kBond, {.position = POS_FACEUP});
  Card fire_caster = board.Place(
      me, LOCATION_DECK, {.attribute = ATTRIBUTE_FIRE, .race = RACE_SPELLCASTER, .defense = 1500});
  Card water_caster = board.Place(
      me, LOCATION_DECK, {.attribute = ATTRIBUTE_WATER, .race = RACE_SPELLCASTER, .defense = 1500});
  Card fire = board.Place(me, LOCATION_MZONE, {.attribute = ATTRIBUTE_FIRE});
  Card water = board.Place(me, LOCATION_MZONE, {.attribute = ATTRIBUTE_WATER});
  board
      .Do(opponent,
          [fire, water](const Call&) {
            Duel::Destroy(fire, REASON_EFFECT);
            Duel::BreakEffect();
            Duel::Destroy(water, REASON_EFFECT);
          })
      .By(me)
      .Trigger(trap)
      .Offering({water_caster})
      .Choose({water_caster})
      .InPosition(POS_FACEUP_ATTACK)
      .Resolve();
  EXPECT_TRUE(water_caster.IsLocation(LOCATION_MZONE) && fire_caster.IsLocation(LOCATION_DECK));
}

TEST(Charmer, TheTrapSummonsNothingOnceItHasLeft) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kBond, {.position = POS_FACEUP});
  Card called = board.Place(
      me, LOCATION_DECK, {.attribute = ATTRIBUTE_WIND, .race = RACE_SPELLCASTER, .defense = 1500});
  Card mine = board.Place(me, LOCATION_MZONE);
  // The Trap is destroyed after its trigger is activated and before it resolves. The monster in
  // the Deck remains a legal one, so it stays there because the Trap is gone.
  board.Destroy(opponent, mine)
      .By(me)
      .Trigger(trap)
      .Meanwhile([&] { Duel::Destroy(trap, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(called.IsLocation(LOCATION_DECK));
}

TEST(Charmer, TheTrapsSummonIsOptionalOncePerTurnAndOnlyForYourMonsters) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kBond, {.position = POS_FACEUP});
  Card called = board.Place(
      me, LOCATION_DECK, {.attribute = ATTRIBUTE_FIRE, .race = RACE_SPELLCASTER, .defense = 1500});
  board.Place(me, LOCATION_DECK,
              {.attribute = ATTRIBUTE_FIRE, .race = RACE_SPELLCASTER, .defense = 1500});
  Card theirs = board.Place(opponent, LOCATION_MZONE);
  // The monster destroyed is the opponent's, so the Trap is not offered although two suitable
  // Spellcasters are in the Deck.
  board.Destroy(me, theirs).NeverOffering(trap).Resolve();
  Card first = board.Place(me, LOCATION_MZONE);
  // Declining must not use up the turn's one summon: the next destruction offers the Trap again.
  // The third is refused, with the second Spellcaster still available, because the summon has been
  // made by then.
  board.Destroy(opponent, first).By(me).Decline(trap).Resolve();
  Card second = board.Place(me, LOCATION_MZONE);
  board.Destroy(opponent, second).By(me).Trigger(trap).Choose(called).Resolve();
  Card third = board.Place(me, LOCATION_MZONE);
  board.Destroy(opponent, third).NeverOffering(trap).Resolve();
  // Two Spellcasters were added to the Deck and one was summoned, so one is left on top of the 5
  // cards that were there already. A second summon, or one after the declined trigger, would lower
  // the count.
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_DECK), 5 + 1);
}

// ---- The Link monster

TEST(Charmer, TheLinkCountsEachAttributeOnTheFieldOnce) {
  Board board;
  Card link = board.Place(me, LOCATION_MZONE, kLink);
  board.Place(me, LOCATION_MZONE, {.attribute = ATTRIBUTE_DARK});
  // This DARK monster repeats an Attribute already on the field, on the other player's side, and
  // the FIRE one below is face-down. Neither adds to the 600.
  board.Place(opponent, LOCATION_MZONE, {.attribute = ATTRIBUTE_DARK});
  board.Place(opponent, LOCATION_MZONE, {.attribute = ATTRIBUTE_FIRE},
              {.position = POS_FACEDOWN_DEFENSE});
  EXPECT_EQ(link.GetAttack(), 1850 + 600);
}

TEST(Charmer, TheLinkRevivesAPairThatSharesExactlyOneOfTypeAndAttribute) {
  struct Case {
    const char* what;
    Plain second;
    bool offered;
  };
  const Plain first = {.attribute = ATTRIBUTE_DARK, .race = RACE_FIEND};
  // One match is required and two are too many. Same Type with another Attribute is one match and
  // is offered; a pair alike in both has two and a pair alike in neither has none, and both of
  // those are refused.
  for (auto [what, second, offered] :
       {Case{"same Type, other Attribute", {.attribute = ATTRIBUTE_FIRE, .race = RACE_FIEND}, true},
        {"same Attribute, other Type", {.attribute = ATTRIBUTE_DARK, .race = RACE_ZOMBIE}, true},
        {"same Type and Attribute", first, false},
        {"neither", {.attribute = ATTRIBUTE_FIRE, .race = RACE_ZOMBIE}, false}}) {
    SCOPED_TRACE(what);
    Board board;
    Card link = board.Place(me, LOCATION_MZONE, kLink);
    board.Fill(me, LOCATION_MZONE, 2);  // two zones are left
    board.Place(me, LOCATION_GRAVE, first);
    board.Place(me, LOCATION_GRAVE, second);
    EXPECT_EQ(board.CanActivate(link), offered);
  }
}

TEST(Charmer, TheLinkNeedsTwoFreeZones) {
  Board board;
  Card link = board.Place(me, LOCATION_MZONE, kLink);
  // The Link monster and three others take four of the five zones. The pair below would be legal,
  // so the single free zone is what closes the effect.
  board.Fill(me, LOCATION_MZONE, 3);
  board.Place(me, LOCATION_GRAVE, {.attribute = ATTRIBUTE_DARK, .race = RACE_FIEND});
  board.Place(me, LOCATION_GRAVE, {.attribute = ATTRIBUTE_FIRE, .race = RACE_FIEND});
  EXPECT_FALSE(board.CanActivate(link));
}

TEST(Charmer, TheLinksRevivalLocksMaterialAndIsNotRenewed) {
  Board board;
  Card link = board.Place(me, LOCATION_MZONE, kLink);
  Card first = board.Place(me, LOCATION_GRAVE, {.attribute = ATTRIBUTE_DARK, .race = RACE_FIEND});
  Card second = board.Place(me, LOCATION_GRAVE, {.attribute = ATTRIBUTE_FIRE, .race = RACE_FIEND});
  // The watcher answers when cards are targeted, and its effect shows as 100 life points above the
  // starting 8000. That tells targeting apart from a choice made at resolution.
  Card watcher = board.PlaceTargetWatcher(opponent);
  board.Activate(link).Choose({first, second}).Respond(watcher).Resolve();
  EXPECT_TRUE(first.IsLocation(LOCATION_MZONE) && second.IsLocation(LOCATION_MZONE));
  EXPECT_EQ(Duel::GetLP(opponent), 8100) << "they were targeted";
  // The lock covers the Link monster itself as well as the two it revived, and applies to both
  // kinds of summon.
  for (Card c : {first, second, link}) {
    EXPECT_FALSE(c.IsCanBeLinkMaterial());
    EXPECT_FALSE(c.IsCanBeFusionMaterial());
  }
  // A fresh legal pair, with two zones still free beside the three monsters. After two turn ends
  // it is my turn again, so the refusal shows that the effect does not come back with a new turn,
  // while the lock on the revived monster has ended.
  board.Place(me, LOCATION_GRAVE, {.attribute = ATTRIBUTE_DARK, .race = RACE_FIEND});
  board.Place(me, LOCATION_GRAVE, {.attribute = ATTRIBUTE_FIRE, .race = RACE_FIEND});
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  EXPECT_FALSE(board.CanActivate(link));
  EXPECT_TRUE(first.IsCanBeLinkMaterial());
}

TEST(Charmer, TheLinkSummonsNothingUnderARuleOfOneAtATime) {
  Board board;
  Card link = board.Place(me, LOCATION_MZONE, kLink);
  Card first = board.Place(me, LOCATION_GRAVE, {.attribute = ATTRIBUTE_DARK, .race = RACE_FIEND});
  Card second = board.Place(me, LOCATION_GRAVE, {.attribute = ATTRIBUTE_FIRE, .race = RACE_FIEND});
  // The rule is applied after the activation, which needs a legal pair, and before the resolution.
  // Neither monster is summoned: the pair comes together or not at all.
  board.Activate(link)
      .Choose({first, second})
      .Meanwhile([&] { board.Affect(me, CARD_BLUEEYES_SPIRIT); })
      .Resolve();
  EXPECT_TRUE(first.IsLocation(LOCATION_GRAVE) && second.IsLocation(LOCATION_GRAVE));
}

TEST(Charmer, TheLinkSummonsNothingWhenOneTargetIsGone) {
  Board board;
  Card link = board.Place(me, LOCATION_MZONE, kLink);
  Card first = board.Place(me, LOCATION_GRAVE, {.attribute = ATTRIBUTE_DARK, .race = RACE_FIEND});
  Card second = board.Place(me, LOCATION_GRAVE, {.attribute = ATTRIBUTE_FIRE, .race = RACE_FIEND});
  // One target is banished before the resolution. The other is still in the Graveyard and could be
  // summoned, yet it stays there, as the effect does not settle for one.
  board.Activate(link)
      .Choose({first, second})
      .Meanwhile([&] { Duel::Remove(second, POS_FACEUP, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(first.IsLocation(LOCATION_GRAVE));
}

// The Water Charmer's search is declared for no player: here it is the opponent's.
TEST(Charmer, TheWaterSearchIsDeclaredForNoPlayer) {
  // With the opponent as the user, a declaration made in the user's name would differ from
  // PLAYER_0 and fail the check.
  Board board({.turn_player = opponent});
  Card card = board.Place(opponent, LOCATION_HAND, kWaterCharmer);
  Card other = board.Place(opponent, LOCATION_HAND, {.attribute = ATTRIBUTE_WATER, .level = 4});
  board.Place(opponent, LOCATION_DECK, {.attribute = ATTRIBUTE_WATER, .level = 4});
  board.Activate(card)
      .Choose(other)
      .Inspect([] { ExpectDeclaredFrom(1, CATEGORY_TOHAND, 1, PLAYER_0, LOCATION_DECK); })
      .Resolve();
}

// Activated in the Damage Step, before damage is calculated, it already counts in that battle.
TEST(Charmer, TheTrapIsActivatedInTheDamageStep) {
  Board board;
  // Placed without a face-up position, unlike in the tests above, because this one is about
  // activating it.
  Card trap = board.Place(me, LOCATION_SZONE, kBond);
  Card possessed =
      board.Place(me, LOCATION_MZONE, {.setcodes = {SET_FAMILIAR_POSSESSED}, .attack = 1000});
  Card strong = board.Place(opponent, LOCATION_MZONE, {.attack = 1500});
  board.Attack(possessed, strong)
      .RespondWhen([] { return Duel::IsDamageStep() && !Duel::IsDamageCalculated(); }, trap)
      .Resolve();
  EXPECT_TRUE(strong.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(Duel::GetLP(opponent), 8000 - 300);
}

}  // namespace

// What is taken at resolution is declared for no player, whoever uses the card: here its user is
// the opponent.
TEST(Charmer, WhatIsChosenAtResolutionIsDeclaredForNoPlayer) {
  {
    SCOPED_TRACE("the gathering's search and return");
    Board board({.turn_player = opponent});
    Card spell = board.Place(opponent, LOCATION_HAND, kGathering);
    Card water = board.Place(opponent, LOCATION_DECK, Charmer(ATTRIBUTE_WATER));
    Card fire = board.Place(opponent, LOCATION_GRAVE, Charmer(ATTRIBUTE_FIRE));
    Card wind = board.Place(opponent, LOCATION_REMOVED, Charmer(ATTRIBUTE_WIND));
    Card earth = board.Place(opponent, LOCATION_DECK, Charmer(ATTRIBUTE_EARTH));
    // The declarations are inspected before the cards are named, since the choices come at
    // resolution. At that point the search covers three places at once, and the two cards to
    // return are declared from the hand although they are not in it yet.
    board.Activate(spell)
        .Inspect([] {
          ExpectDeclaredFrom(0, CATEGORY_TOHAND, 1, PLAYER_0,
                             LOCATION_DECK | LOCATION_GRAVE | LOCATION_REMOVED);
          ExpectDeclaredFrom(0, CATEGORY_TODECK, 2, PLAYER_0, LOCATION_HAND);
        })
        .Choose({water, fire, wind, earth})
        .Choose({water, fire})
        .Resolve();
  }
  {
    SCOPED_TRACE("the possessed one's search");
    Board board({.turn_player = opponent});
    Card card = board.Place(opponent, LOCATION_DECK, kPossessed);
    Card charmer = board.Place(opponent, LOCATION_MZONE, kDarkCharmer);
    Card dark = board.Place(opponent, LOCATION_MZONE, {.attribute = ATTRIBUTE_DARK});
    board.Place(opponent, LOCATION_DECK,
                {.attribute = ATTRIBUTE_LIGHT, .race = RACE_SPELLCASTER, .level = 3});
    // The choice pays for the summon; the declaration checked afterwards belongs to the search
    // that the summon triggers.
    board.SpecialSummon(card)
        .Choose({charmer, dark})
        .Trigger(card)
        .Inspect([] { ExpectDeclaredFrom(0, CATEGORY_TOHAND, 1, PLAYER_0, LOCATION_DECK); })
        .Resolve();
  }
  {
    SCOPED_TRACE("the bond's call from the Deck");
    Board board;
    Card bond = board.Place(opponent, LOCATION_SZONE, kBond, {.position = POS_FACEUP});
    board.Place(opponent, LOCATION_DECK,
                {.attribute = ATTRIBUTE_WIND, .race = RACE_SPELLCASTER, .defense = 1500});
    Card theirs = board.Place(opponent, LOCATION_MZONE, {.attack = 500});
    Card attacker = board.Place(me, LOCATION_MZONE, {.attack = 2000});
    board.Attack(attacker, theirs)
        .By(opponent)
        .Trigger(bond)
        .Inspect([] { ExpectDeclaredFrom(0, CATEGORY_SPECIAL_SUMMON, 1, PLAYER_0, LOCATION_DECK); })
        .InPosition(POS_FACEUP_ATTACK)
        .Resolve();
  }
}
