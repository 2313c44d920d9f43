/*
 * Plays a handful of Spells and Traps that summon from the Extra Deck or the Deck, and checks both
 * when they may be activated and what their resolution leaves behind. Each test sets up a fresh
 * Board, places its cards, then asks CanActivate or strings a play together from Activate, the
 * choices in the order they come up, and Resolve. Meanwhile runs its function between activation
 * and resolution, so it shows what is fixed at activation and what is read again later. The small
 * helpers supply Extra Deck monsters whose materials or procedures the spells look up. The closing
 * table test plays one card and expects its second copy to be refused.
 */
#include "board.h"

namespace {

constexpr Passcode kReturnSynchro = 10723472, kPsychics = 11047543, kTrapFusion = 11082056;
constexpr Passcode kNamesake = 1759808, kMagicianFusion = 22283204, kDinosaur = 23969415;
constexpr Passcode kLinkUp = 28827503;

// The Synchro sums rest on this level 2 and on the level of a monster placed without one, which
// must be 4: 2 + 4 = 6 is what SynchroOfLevel(board, 6) asks for.
constexpr Plain kTuner = {.type = TYPE_EFFECT | TYPE_TUNER, .level = 2};

// Ties a Trap to its Fusion monster: a test gives the Trap this code and TrapFusion writes the
// same code into the script's table. The two must stay equal, or the spell finds no match.
constexpr Passcode kNamedTrap = 701;

// A Fusion monster whose script names the Trap as its material.
Card TrapFusion(Board& board) {
  Card fusion = board.Place(me, LOCATION_EXTRA, {.type = TYPE_EFFECT | TYPE_FUSION, .level = 6});
  // The spell finds its Fusion monster by this field. A Fusion monster placed without it is no
  // candidate, which is why a plain one can stand beside it in the Extra Deck without adding a
  // choice.
  fusion.GetMetatable().material_trap = kNamedTrap;
  return fusion;
}

// A Fusion monster whose script lists the two Spellcasters as its materials.
Card MagicianFusion(Board& board) {
  Card fusion = board.Place(me, LOCATION_EXTRA, {.type = TYPE_EFFECT | TYPE_FUSION, .level = 6});
  // Two materials are listed, yet the tests of this spell supply one of them at a time: either
  // name is enough for it.
  fusion.GetMetatable().material = {CARD_DARK_MAGICIAN, CARD_DARK_MAGICIAN_GIRL};
  return fusion;
}

// The level must equal the sum of the materials' levels, so a caller picks it to fit the monsters
// it has placed. Without the registered procedure the monster could not be Synchro Summoned at
// all.
Card SynchroOfLevel(Board& board, int level) {
  Card synchro =
      board.Place(me, LOCATION_EXTRA, {.type = TYPE_EFFECT | TYPE_SYNCHRO, .level = level});
  Synchro::AddProcedure(synchro);
  return synchro;
}

// The first row meets every demand and each later row breaks one: a leader of level 7 instead of
// 8, a Graveyard holding nothing but another copy of the Trap, and no Tuner on the field.
TEST(ExtraDeckSummoningSpells, TheReturnNeedsALargeSynchroAndAnotherCardAndASynchroToMake) {
  struct Row {
    int leader;
    Passcode in_grave;
    bool tuner;
    bool offered;
  };
  for (auto [leader, in_grave, tuner, offered] :
       {Row{8, 0, true, true}, Row{7, 0, true, false}, Row{8, kReturnSynchro, true, false},
        Row{8, 0, false, false}}) {
    Board board;
    Card trap = board.Place(me, LOCATION_SZONE, kReturnSynchro);
    board.Place(me, LOCATION_MZONE, {.type = TYPE_EFFECT | TYPE_SYNCHRO, .level = leader});
    // The level stays 2 either way, so 2 + 4 = 6 still adds up in the last row and the missing
    // Tuner type alone forbids the Synchro Summon.
    board.Place(me, LOCATION_MZONE, tuner ? kTuner : Plain{.level = 2});
    board.Place(me, LOCATION_MZONE);
    SynchroOfLevel(board, 6);
    // A zero passcode stands for an ordinary Spell that the Trap can return. Otherwise the named
    // card is the sole card in the Graveyard, with nothing beside it to return instead.
    if (in_grave) {
      board.Place(me, LOCATION_GRAVE, in_grave);
    } else {
      board.Place(me, LOCATION_GRAVE, {.type = TYPE_SPELL});
    }
    EXPECT_EQ(board.CanActivate(trap), offered) << leader << " " << in_grave;
  }
}

TEST(ExtraDeckSummoningSpells, TheReturnSynchroSummonsAndShieldsSynchrosFromTheOpponent) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kReturnSynchro);
  Card leader = board.Place(me, LOCATION_MZONE, {.type = TYPE_EFFECT | TYPE_SYNCHRO, .level = 8});
  Card tuner = board.Place(me, LOCATION_MZONE, kTuner);
  Card other = board.Place(me, LOCATION_MZONE);
  Card synchro = SynchroOfLevel(board, 6);
  Card returned = board.Place(me, LOCATION_GRAVE, {.type = TYPE_SPELL});
  // The choice names the Synchro materials, 2 + 4 for the level 6 monster. The level 8 leader is
  // left out and stays on the field, so that its protection can be checked as well.
  board.Activate(trap).Choose({tuner, other}).Resolve();
  EXPECT_TRUE(returned.IsLocation(LOCATION_HAND) && board.WasShown(returned, opponent));
  // Asserted, not merely expected, because the targeting checks below mean nothing unless the new
  // Synchro monster is on the field.
  ASSERT_TRUE(synchro.IsSynchroSummoned());
  Card theirs = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT | TYPE_SYNCHRO});
  // Asks whether an effect belonging to the given player could target the card. The probe is
  // created on the card itself, so its owner has to be set by hand; it is not registered and
  // changes nothing on the board.
  auto targetable = [](Player by, Card c) {
    Effect probe = Effect::CreateEffect(c);
    probe.SetOwnerPlayer(by);
    return c.IsCanBeEffectTarget(probe);
  };
  // The protection covers the Synchro monster that was there before as well as the one just
  // summoned.
  EXPECT_FALSE(targetable(opponent, leader) || targetable(opponent, synchro));
  EXPECT_TRUE(targetable(me, leader));
  // The opponent's Synchro monster gets no such protection from my effects: the shield is for my
  // side.
  EXPECT_TRUE(targetable(me, theirs));
  // The shield lasts for this turn, so the same question about the same leader is answered the
  // other way once the turn has ended.
  board.EndTurn().Resolve();
  EXPECT_TRUE(targetable(opponent, leader));
}

// The two banished monsters are chosen at activation with levels 2 + 4 = 6, but the sum is taken
// again at resolution. Raised by 1 in between, they come to 2 + 5 = 7, so the level 6 Synchro
// monster no longer fits and a level 7 one does.
TEST(ExtraDeckSummoningSpells, ThePsychicsReturnForASynchroOfTheirLevelsAtResolution) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kPsychics);
  Card tuner = board.Place(me, LOCATION_REMOVED,
                           {.type = TYPE_EFFECT | TYPE_TUNER, .race = RACE_PSYCHIC, .level = 2});
  Card other = board.Place(me, LOCATION_REMOVED, {.race = RACE_PSYCHIC});
  // A banished monster of the wrong Race, beside the two that can be chosen; the level 7 Warrior
  // Synchro further down plays the same part in the Extra Deck.
  board.Place(me, LOCATION_REMOVED, {.race = RACE_WARRIOR, .level = 3});
  board.Place(me, LOCATION_EXTRA,
              {.type = TYPE_EFFECT | TYPE_SYNCHRO, .race = RACE_PSYCHIC, .level = 6});
  // Two that fit leave a real choice at resolution, and picking the second shows that the player's
  // choice is followed.
  Group sevens = board.Fill(me, LOCATION_EXTRA, 2,
                            {.type = TYPE_EFFECT | TYPE_SYNCHRO, .race = RACE_PSYCHIC, .level = 7});
  board.Place(me, LOCATION_EXTRA,
              {.type = TYPE_EFFECT | TYPE_SYNCHRO, .race = RACE_WARRIOR, .level = 7});
  board.Activate(spell)
      .Choose(tuner)
      .Choose(other)
      .Meanwhile([&] { other.UpdateLevel(1, RESET_EVENT | RESETS_STANDARD); })
      .Choose(sevens[1])
      .Resolve();
  EXPECT_TRUE(tuner.IsLocation(LOCATION_GRAVE) && other.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(sevens[1].IsOnField() && sevens[1].IsPosition(POS_FACEUP_DEFENSE));
  EXPECT_TRUE(sevens[1].IsControler(me));
}

TEST(ExtraDeckSummoningSpells, ThePsychicsNeedAZoneForTheSynchro) {
  for (bool room : {true, false}) {
    Board board;
    Card spell = board.Place(me, LOCATION_HAND, kPsychics);
    board.Place(me, LOCATION_REMOVED,
                {.type = TYPE_EFFECT | TYPE_TUNER, .race = RACE_PSYCHIC, .level = 2});
    board.Place(me, LOCATION_REMOVED, {.race = RACE_PSYCHIC});
    board.Place(me, LOCATION_EXTRA,
                {.type = TYPE_EFFECT | TYPE_SYNCHRO, .race = RACE_PSYCHIC, .level = 6});
    // A monster from the Extra Deck can use the Extra Monster Zone or a Main Monster Zone, so both
    // kinds must be full before the spell is refused. Filling the five Main Monster Zones alone
    // would not show that.
    if (!room) {
      board.Place(me, LOCATION_EMZONE);
      board.Fill(me, LOCATION_MZONE, 5);
    }
    EXPECT_EQ(board.CanActivate(spell), room);
  }
}

TEST(ExtraDeckSummoningSpells, ThePsychicsMustBeATunerAndAnotherPsychic) {
  struct Row {
    Plain other;
    bool offered;
  };
  // All three candidates have the same level, so 2 + 4 = 6 fits the Synchro monster each time. The
  // refusals therefore come from the Race in the second row and from a second Tuner in the third.
  for (auto [other, offered] :
       {Row{{.race = RACE_PSYCHIC}, true}, Row{{.race = RACE_WARRIOR}, false},
        Row{{.type = TYPE_EFFECT | TYPE_TUNER, .race = RACE_PSYCHIC}, false}}) {
    Board board;
    Card spell = board.Place(me, LOCATION_HAND, kPsychics);
    board.Place(me, LOCATION_REMOVED,
                {.type = TYPE_EFFECT | TYPE_TUNER, .race = RACE_PSYCHIC, .level = 2});
    board.Place(me, LOCATION_REMOVED, other);
    board.Place(me, LOCATION_EXTRA,
                {.type = TYPE_EFFECT | TYPE_SYNCHRO, .race = RACE_PSYCHIC, .level = 6});
    EXPECT_EQ(board.CanActivate(spell), offered);
  }
}

TEST(ExtraDeckSummoningSpells, TheTrapBecomesTheFusionThatNamesIt) {
  // A Set Trap must be revealed to prove its name before it is used, while one that is already
  // face-up needs no showing; the WasShown check follows the position.
  for (Position position : {POS_FACEDOWN, POS_FACEUP}) {
    Board board;
    Card spell = board.Place(me, LOCATION_HAND, kTrapFusion);
    Card trap = board.Place(me, LOCATION_SZONE, {.code = kNamedTrap, .type = TYPE_TRAP},
                            {.position = position});
    Card fusion = TrapFusion(board);
    // Gives the monster a condition that forbids other kinds of summon, so its arrival shows that
    // this spell satisfies or passes over it.
    fusion.AddMustBeFusionSummoned();
    // This Fusion monster names no Trap. The play below answers no choice, so it must not turn up
    // as a second candidate.
    board.Place(me, LOCATION_EXTRA, {.type = TYPE_EFFECT | TYPE_FUSION, .level = 6});
    board.Activate(spell).Resolve();
    EXPECT_TRUE(trap.IsLocation(LOCATION_GRAVE));
    EXPECT_EQ(board.WasShown(trap, opponent), position == POS_FACEDOWN);
    ASSERT_TRUE(fusion.IsOnField());
    // The status marks a proper summon. A monster with a revive limit needs it to be Special
    // Summoned later from the Graveyard or from among the banished cards.
    EXPECT_TRUE(fusion.IsStatus(STATUS_PROC_COMPLETE));
  }
}

// The one Fusion monster with a Trap for its material: it waits in the Extra Deck for this spell,
// whose summon ignores its summoning condition, and starts its watch as it arrives.
TEST(ExtraDeckSummoningSpells, TheSpyComesFromTheExtraDeckForItsTrap) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kTrapFusion);
  // The Trap serves from the hand as well as from the Spell & Trap Zone.
  Card trap = board.Place(me, LOCATION_HAND, 57728570);
  Card spy = board.Place(me, LOCATION_EXTRA, 22804644);
  // Its fate shows that the spy's own effect ran: the summon alone would leave this monster on the
  // field.
  Card strong = board.Place(opponent, LOCATION_MZONE, {.attack = 1500});
  board.Activate(spell).Forced(spy).Resolve();
  EXPECT_TRUE(trap.IsLocation(LOCATION_GRAVE));
  ASSERT_TRUE(spy.IsOnField());
  EXPECT_TRUE(strong.IsLocation(LOCATION_GRAVE));
}

TEST(ExtraDeckSummoningSpells, AFaceupTrapIsMatchedByItsNameOnTheField) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kTrapFusion);
  Card trap = board.Place(me, LOCATION_SZONE, {.type = TYPE_TRAP | TYPE_CONTINUOUS},
                          {.position = POS_FACEUP});
  // The Trap is placed without the named code and gets it from this effect, which at first has no
  // range and so is not bound to the field.
  Effect named = SingleEffect(trap, EFFECT_CHANGE_CODE).SetValue(kNamedTrap).Register();
  Card fusion = TrapFusion(board);
  EXPECT_TRUE(board.CanActivate(spell));
  // Now the name holds on the field alone and is gone once the Trap reaches the Graveyard. The
  // spell must match the name before it moves the Trap, or the Fusion monster would not come.
  named.SetRange(LOCATION_ONFIELD).AddProperty(EFFECT_FLAG_SINGLE_RANGE);
  board.Activate(spell).Resolve();
  EXPECT_TRUE(fusion.IsOnField());
}

TEST(ExtraDeckSummoningSpells, TheSpellBearsItsSecondNameEverywhere) {
  Board board;
  // An added name can be bound to a location by its effect's range, so it is asked for in each of
  // these places and not just where the spell is played.
  for (Location where : {LOCATION_HAND, LOCATION_GRAVE, LOCATION_DECK}) {
    EXPECT_TRUE(board.Place(me, where, kTrapFusion).IsCode(10000060)) << where;
  }
}

// It leaves in the End Phase of the next turn, or of the turn after it when the next one is
// skipped whole.
TEST(ExtraDeckSummoningSpells, TheNamesakeComesFromTheExtraDeckAndLeavesNextTurn) {
  for (bool skipped : {false, true}) {
    Board board;
    Card spell = board.Place(me, LOCATION_HAND, kNamesake);
    Plain named = {.code = 710, .type = TYPE_EFFECT | TYPE_FUSION, .level = 6};
    board.Place(opponent, LOCATION_MZONE, named);
    // Two copies are in the Extra Deck and the second is taken, so the play has a choice to
    // answer.
    Card copy = board.Fill(me, LOCATION_EXTRA, 2, named)[1];
    Card from_deck = board.Place(me, LOCATION_DECK);
    if (skipped) {
      // The opponent's coming turn is passed over, so that the turn after mine is mine again.
      board.Affect(opponent, EFFECT_SKIP_TURN).SetReset(RESET_PHASE | PHASE_END | RESET_SELF_TURN);
    }
    board.Activate(spell).Choose(copy).Resolve();
    ASSERT_TRUE(copy.IsOnField() && copy.IsControler(me));
    // After the summon the player is locked out of further Special Summons, even of an ordinary
    // monster from the Deck.
    EXPECT_FALSE(Duel::IsPlayerCanSpecialSummon(me, from_deck));
    // Ends the turn of the activation, and the copy must survive that End Phase. The turn that
    // follows is the opponent's, or mine again if theirs was skipped; it is the End Phase of that
    // turn which sends the copy back.
    board.EndTurn().Resolve();
    EXPECT_EQ(Duel::IsTurnPlayer(me), skipped);
    EXPECT_TRUE(copy.IsOnField()) << skipped;
    board.EndTurn().Resolve();
    EXPECT_TRUE(copy.IsLocation(LOCATION_EXTRA)) << skipped;
  }
}

TEST(ExtraDeckSummoningSpells, WithoutRoomTheNamesakeAndTheLockAreSkipped) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kNamesake);
  board.Place(opponent, LOCATION_MZONE, {.code = 711});
  Card copy = board.Place(me, LOCATION_DECK, {.code = 711});
  // The spell is activated with room and the five zones fill up while it waits. The summon then
  // cannot happen, and the lock that goes with it is not applied either.
  board.Activate(spell).Meanwhile([&] { board.Fill(me, LOCATION_MZONE, 5); }).Resolve();
  EXPECT_TRUE(copy.IsLocation(LOCATION_DECK));
  // The zones are still full here, so this query speaks of prohibitions and not of room. It would
  // be false if the lock had been applied.
  EXPECT_TRUE(Duel::IsPlayerCanSpecialSummon(me, copy));
}

// The counterpart of the test before: here there is room, but the target is face-down at
// resolution and has no name to match. The summon fails and the lock is applied all the same.
TEST(ExtraDeckSummoningSpells, AFaceDownTargetBringsNoNamesakeButTheLockHolds) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kNamesake);
  Card theirs = board.Place(opponent, LOCATION_MZONE, {.code = 712});
  Card copy = board.Place(me, LOCATION_DECK, {.code = 712});
  board.Activate(spell)
      .Meanwhile([&] { Duel::ChangePosition(theirs, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  EXPECT_TRUE(copy.IsLocation(LOCATION_DECK));
  EXPECT_FALSE(Duel::IsPlayerCanSpecialSummon(me, copy));
}

// The Fusion Monster is banished in the End Phase of the next turn, or of the turn after it when
// the next one is skipped whole.
TEST(ExtraDeckSummoningSpells, TheMagicianAloneMakesTheFusionWhichIsBanishedNextTurn) {
  // The material is tried from the Graveyard and from the field, and the skipped turn is tried
  // with one of them, since the delay does not depend on where the material came from.
  for (auto [where, skipped] : {std::pair{LOCATION_GRAVE, false}, std::pair{LOCATION_MZONE, false},
                                std::pair{LOCATION_GRAVE, true}}) {
    Board board;
    if (skipped) {
      board.Affect(opponent, EFFECT_SKIP_TURN).SetReset(RESET_PHASE | PHASE_END | RESET_SELF_TURN);
    }
    Card spell = board.Place(me, LOCATION_HAND, kMagicianFusion);
    Card magician =
        board.Place(me, where, {.code = CARD_DARK_MAGICIAN_GIRL, .race = RACE_SPELLCASTER});
    Card fusion = MagicianFusion(board);
    board.Activate(spell).Resolve();
    // The material goes back to the Deck and not to the Graveyard, and the monster made from it
    // still counts as Fusion Summoned, with that one card recorded as its material.
    EXPECT_TRUE(magician.IsLocation(LOCATION_DECK));
    ASSERT_TRUE(fusion.IsFusionSummoned()) << where;
    EXPECT_EQ(fusion.GetMaterial().GetFirst(), magician);
    // The first end of turn must leave the Fusion monster alone; the second, which closes the
    // following turn that was actually played, banishes it.
    board.EndTurn().Resolve();
    EXPECT_EQ(Duel::IsTurnPlayer(me), skipped);
    EXPECT_TRUE(fusion.IsOnField()) << skipped;
    board.EndTurn().Resolve();
    EXPECT_TRUE(fusion.IsLocation(LOCATION_REMOVED) && fusion.IsFaceup()) << skipped;
  }
}

TEST(ExtraDeckSummoningSpells, TheFusionNeedsAZoneForAnExtraDeckMonster) {
  for (Location where : {LOCATION_GRAVE, LOCATION_MZONE}) {
    Board board;
    Card spell = board.Place(me, LOCATION_HAND, kMagicianFusion);
    board.Place(me, LOCATION_EMZONE);
    // The five Main Monster Zones are full in both rounds, as 4 + the Spellcaster or as 5 with the
    // Spellcaster in the Graveyard. Only a material that leaves the field can make room.
    board.Fill(me, LOCATION_MZONE, where == LOCATION_MZONE ? 4 : 5);
    board.Place(me, where, {.code = CARD_DARK_MAGICIAN, .race = RACE_SPELLCASTER});
    MagicianFusion(board);
    EXPECT_EQ(board.CanActivate(spell), where == LOCATION_MZONE);  // leaving, it frees one
  }
}

TEST(ExtraDeckSummoningSpells, AFusionThatMustUseAnotherMaterialIsNotOffered) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kMagicianFusion);
  board.Place(me, LOCATION_GRAVE, {.code = CARD_DARK_MAGICIAN, .race = RACE_SPELLCASTER});
  MagicianFusion(board);
  Card other = board.Place(me, LOCATION_MZONE);
  // Shows that the setup is complete, so the refusal below can come from nothing but the effect
  // added in between.
  EXPECT_TRUE(board.CanActivate(spell));
  // The player must use the other monster as Fusion material.
  PlayerEffect(other, LOCATION_MZONE, EFFECT_MUST_BE_MATERIAL, Side::You)
      .SetValue(REASON_FUSION)
      .Register();
  EXPECT_FALSE(board.CanActivate(spell));
}

TEST(ExtraDeckSummoningSpells, TwoTributesBuyADinosaurAtLeastAsStrong) {
  struct Row {
    int attack;
    bool summoned;
  };
  // The two Tributes are placed without an ATK and together set a bound of 2000, which the rows
  // hit exactly and miss by one.
  for (auto [attack, summoned] : {Row{2000, true}, Row{1999, false}}) {
    Board board;
    Card spell = board.Place(me, LOCATION_HAND, kDinosaur);
    Card dinosaur = board.Place(me, LOCATION_MZONE, {.race = RACE_DINOSAUR});
    Card other = board.Place(me, LOCATION_MZONE);
    Card bought =
        board.Place(me, LOCATION_DECK, {.race = RACE_DINOSAUR, .level = 5, .attack = attack});
    // With 1999 there is nothing in the Deck worth 2000, so the spell cannot even be activated and
    // the round ends here.
    ASSERT_EQ(board.CanActivate(spell), summoned) << attack;
    if (!summoned) continue;
    // The bound was fixed when they were Tributed.
    board.Activate(spell)
        .Choose({dinosaur, other})
        .Meanwhile([&] { bought.UpdateAttack(-100, RESET_EVENT | RESETS_STANDARD); })
        .Resolve();
    // The Tributes are paid at activation and stay paid. At resolution the monster in the Deck has
    // 2000 - 100 = 1900 ATK, below the bound of 2000, so it stays there.
    EXPECT_TRUE(dinosaur.IsLocation(LOCATION_GRAVE) && other.IsLocation(LOCATION_GRAVE));
    EXPECT_TRUE(bought.IsLocation(LOCATION_DECK));
  }
}

TEST(ExtraDeckSummoningSpells, TheDinosaurLockLetsFourRacesOutOfTheExtraDeck) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kDinosaur);
  // One Tribute comes from the hand and the other from the field: both places can be mixed in one
  // payment.
  Card held = board.Place(me, LOCATION_HAND, {.race = RACE_DINOSAUR});
  Card other = board.Place(me, LOCATION_MZONE);
  Card bought = board.Place(
      me, LOCATION_EXTRA,
      {.type = TYPE_EFFECT | TYPE_FUSION, .race = RACE_DINOSAUR, .level = 8, .attack = 2000});
  board.Activate(spell).Choose({held, other}).Resolve();
  EXPECT_TRUE(held.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(bought.IsOnField());
  // The Dinosaur summoned above has shown the fourth Race; these rows cover the other three and
  // one that is refused.
  for (auto [race, allowed] : {std::pair(RACE_WYRM, true),
                               {RACE_SEASERPENT, true},
                               {RACE_DRAGON, true},
                               {RACE_WARRIOR, false}}) {
    Card extra = board.Place(me, LOCATION_EXTRA, {.type = TYPE_EFFECT | TYPE_FUSION, .race = race});
    EXPECT_EQ(Duel::IsPlayerCanSpecialSummon(me, extra), allowed) << race;
  }
  // The lock concerns the Extra Deck, so a monster in the hand, of no chosen Race, can still be
  // Special Summoned.
  EXPECT_TRUE(Duel::IsPlayerCanSpecialSummon(me, board.Place(me, LOCATION_HAND)));
}

TEST(ExtraDeckSummoningSpells, ADinosaurFromTheDeckNeedsAMainMonsterZone) {
  for (bool room : {true, false}) {
    Board board;
    Card spell = board.Place(me, LOCATION_HAND, kDinosaur);
    board.Place(me, LOCATION_HAND, {.race = RACE_DINOSAUR});
    board.Place(me, LOCATION_HAND);
    // An ATK of 3000 is far above the bound, so the number of free zones is all that decides.
    board.Place(me, LOCATION_DECK, {.race = RACE_DINOSAUR, .level = 5, .attack = 3000});
    // The Tributes come from the hand; those on the field cannot be Tributed.
    for (Card held : board.Fill(me, LOCATION_MZONE, room ? 4 : 5)) {
      // If one of these could be Tributed, its zone would come free and the spell would be allowed
      // on the full board too.
      board.Affect(held, EFFECT_UNRELEASABLE_NONSUM, 1);
    }
    EXPECT_EQ(board.CanActivate(spell), room);  // the Extra Monster Zones do not serve
  }
}

TEST(ExtraDeckSummoningSpells, TheDinosaurTributesNeedADinosaur) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kDinosaur);
  board.Fill(me, LOCATION_MZONE, 2, {.race = RACE_DRAGON});
  // This Dinosaur would satisfy the spell, and two Tributes would free their zones. The refusal
  // thus comes from the Tributes, neither of which is a Dinosaur.
  board.Place(me, LOCATION_DECK, {.race = RACE_DINOSAUR, .level = 5, .attack = 3000});
  EXPECT_FALSE(board.CanActivate(spell));
}

// For a Link monster the level is its Link Rating. The procedure takes exactly one material, so a
// single monster is enough to summon it.
Card LinkOfOne(Board& board) {
  Card link =
      board.Place(me, LOCATION_EXTRA,
                  {.type = TYPE_EFFECT | TYPE_LINK, .level = 1, .markers = LINK_MARKER_BOTTOM});
  Link::AddProcedure(link, {.min = 1, .max = 1});
  return link;
}

TEST(ExtraDeckSummoningSpells, TheHandMonsterBecomesALinkThatNobodyElseAnswers) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kLinkUp);
  Card monster = board.Place(me, LOCATION_HAND, {.type = TYPE_EFFECT});
  Card link = LinkOfOne(board);
  // Another monster on the field that could serve as the material. The last check makes sure that
  // the one from the hand was used.
  board.Place(me, LOCATION_MZONE);
  // The opponent's answer to a Link Summon.
  Card answer = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_TRAP});
  // The condition ties the Trap to the summon of a Link monster, so the arrival of the hand
  // monster does not meet it. NeverOffering then speaks of the Link Summon alone.
  Activation(answer, EVENT_SPSUMMON_SUCCESS)
      .SetCondition([](const Call& call) { return call.eg.IsExists(&Card::IsLinkMonster); })
      .Register();
  board.Activate(spell).Choose(monster).NeverOffering(answer).Resolve();
  EXPECT_TRUE(link.IsLinkSummoned());
  EXPECT_TRUE(monster.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(link.GetMaterial().IsContains(monster));
}

TEST(ExtraDeckSummoningSpells, TheLinkSummonNeedsTwoMoreSummons) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kLinkUp);
  board.Place(me, LOCATION_HAND, {.type = TYPE_EFFECT});
  LinkOfOne(board);
  EXPECT_TRUE(board.CanActivate(spell));
  // The monster from the hand takes one Special Summon and the Link Summon another. With one left
  // the second could not follow, so the activation is refused from the start.
  board.Affect(me, EFFECT_LEFT_SPSUMMON_COUNT, 1);
  EXPECT_FALSE(board.CanActivate(spell));
}

TEST(ExtraDeckSummoningSpells, AFallenLinkFetchesEvenAfterOtherThingsHappened) {
  Board board;
  Card spell = board.Place(me, LOCATION_GRAVE, kLinkUp);
  board.Place(me, LOCATION_MZONE,
              {.type = TYPE_EFFECT | TYPE_LINK, .race = RACE_CYBERSE, .level = 1});
  Card fetched = board.Place(me, LOCATION_GRAVE, {.race = RACE_CYBERSE});
  // Destroyed by the second link of a chain, whose first then resolves.
  Card quick = board.PlaceQuick(opponent, TYPE_TRAP, action::DestroyAll(Theirs(LOCATION_MZONE)));
  // The draw is the last thing to happen, after the destruction. A trigger that had to answer the
  // latest event would miss its chance here, and this one must not.
  board.Do(opponent, [](const Call&) { Duel::Draw(opponent, 1, REASON_EFFECT); })
      .Respond(quick)
      .Trigger(spell)
      .Choose(fetched)
      .Resolve();
  EXPECT_TRUE(fetched.IsLocation(LOCATION_HAND));
}

TEST(ExtraDeckSummoningSpells, AFallenLinkFetchesAMonsterOfItsType) {
  Board board;
  Card spell = board.Place(me, LOCATION_GRAVE, kLinkUp);
  Card link = board.Place(me, LOCATION_MZONE,
                          {.type = TYPE_EFFECT | TYPE_LINK, .race = RACE_CYBERSE, .level = 1},
                          {.summoned = SUMMON_TYPE_LINK});
  Card fetched = board.Place(me, LOCATION_GRAVE, {.race = RACE_CYBERSE});
  // A monster of another Type, which must not be fetched. The fallen Link monster reaches the
  // Graveyard too and shares the Type, so there is still a choice to answer.
  board.Place(me, LOCATION_GRAVE, {.race = RACE_WARRIOR});
  board.Destroy(opponent, link).Trigger(spell).Choose(fetched).Resolve();
  // The spell banishes itself from the Graveyard to pay for the fetch.
  EXPECT_TRUE(spell.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(fetched.IsLocation(LOCATION_HAND) && board.WasShown(fetched, opponent));
}

// The fallen Link monster is banished from the Graveyard before the fetch resolves: it no longer
// knows where it was, but its Type is still the one that its destruction showed.
TEST(ExtraDeckSummoningSpells, AFallenLinkThatMovedOnStillFetchesAMonsterOfItsType) {
  Board board;
  Card spell = board.Place(me, LOCATION_GRAVE, kLinkUp);
  Card link = board.Place(me, LOCATION_MZONE,
                          {.type = TYPE_EFFECT | TYPE_LINK, .race = RACE_CYBERSE, .level = 1},
                          {.summoned = SUMMON_TYPE_LINK});
  Card fetched = board.Place(me, LOCATION_GRAVE, {.race = RACE_CYBERSE});
  board.Place(me, LOCATION_GRAVE, {.race = RACE_WARRIOR});
  board.Destroy(opponent, link)
      .Trigger(spell)
      .Meanwhile([link] { Duel::Remove(link, POS_FACEUP, REASON_EFFECT); })
      .Choose(fetched)
      .Resolve();
  // Makes sure that the Link monster really was gone from the Graveyard, without which the fetch
  // would prove nothing new.
  ASSERT_TRUE(link.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(fetched.IsLocation(LOCATION_HAND));
}

// Two Link monsters destroyed one after the other by one effect, so that a trigger waits for each:
// the first one's fetches by the first one's Type alone, whether it stayed in the Graveyard or was
// banished before the window, and not by the Type of the second.
TEST(ExtraDeckSummoningSpells, EachWaitingFetchGoesByItsOwnFallenLink) {
  for (bool banished : {true, false}) {
    Board board;
    Card spell = board.Place(me, LOCATION_GRAVE, kLinkUp);
    Card cyberse = board.Place(me, LOCATION_MZONE,
                               {.type = TYPE_EFFECT | TYPE_LINK, .race = RACE_CYBERSE, .level = 1});
    Card dragon = board.Place(me, LOCATION_MZONE,
                              {.type = TYPE_EFFECT | TYPE_LINK, .race = RACE_DRAGON, .level = 1});
    Card fetched = board.Place(me, LOCATION_GRAVE, {.race = RACE_CYBERSE});
    board.Place(me, LOCATION_GRAVE, {.race = RACE_DRAGON});
    // If the first Link monster stayed in the Graveyard, it is a Cyberse monster there like any
    // other and may be fetched itself. The Dragons are missing from both groups, which is where a
    // mix-up of the two Types would show.
    Group offered = banished ? Group(fetched) : Group(fetched) + cyberse;
    board
        .Do(opponent,
            [cyberse, dragon, banished](const Call&) {
              Duel::Destroy(cyberse, REASON_EFFECT);
              // Keeps the two destructions from counting as simultaneous, so each raises its own
              // event and the spell has to remember which one it answers.
              Duel::BreakEffect();
              if (banished) Duel::Remove(cyberse, POS_FACEUP, REASON_EFFECT);
              Duel::BreakEffect();
              Duel::Destroy(dragon, REASON_EFFECT);
            })
        .Trigger(spell)
        .Offering(offered)
        .Choose(fetched)
        .Resolve();
    EXPECT_TRUE(fetched.IsLocation(LOCATION_HAND)) << banished;
  }
}

// The opponent's Link monster falls in both rounds, together with an Xyz monster that is mine or
// theirs. A monster of mine that is no Link and a Link that is not mine must not add up to a
// match.
TEST(ExtraDeckSummoningSpells, OnlyALinkOfMineFetches) {
  for (bool mine : {true, false}) {
    Board board;
    Card spell = board.Place(me, LOCATION_GRAVE, kLinkUp);
    Player owner = mine ? me : opponent;
    Card fallen =
        board.Place(owner, LOCATION_MZONE, {.type = TYPE_EFFECT | TYPE_XYZ, .race = RACE_CYBERSE});
    // Gives the spell something to fetch, so that an empty Graveyard is not what keeps it silent.
    board.Place(me, LOCATION_GRAVE, {.race = RACE_CYBERSE});
    Card theirs = board.Place(opponent, LOCATION_MZONE,
                              {.type = TYPE_EFFECT | TYPE_LINK, .race = RACE_CYBERSE, .level = 1});
    board.Destroy(me, Group(fallen) + theirs).NeverOffering(spell).Resolve();
    EXPECT_TRUE(spell.IsLocation(LOCATION_GRAVE));
  }
}

// Each is set up for two activations; the second copy is refused.
TEST(ExtraDeckSummoningSpells, OnlyOneOfEachNameIsActivatedInATurn) {
  // The function sets the board up for two activations and returns the first play unresolved; the
  // loop at the end resolves it.
  struct Row {
    Passcode code;
    std::function<Play(Board&, Card)> first;
  };
  const Row rows[] = {
      {kReturnSynchro,
       [](Board& board, Card trap) {
         board.Place(me, LOCATION_MZONE, {.type = TYPE_EFFECT | TYPE_SYNCHRO, .level = 8});
         Group tuners = board.Fill(me, LOCATION_MZONE, 2, kTuner);
         Group others = board.Fill(me, LOCATION_MZONE, 2);
         SynchroOfLevel(board, 6);
         SynchroOfLevel(board, 6);
         board.Fill(me, LOCATION_GRAVE, 2, {.type = TYPE_SPELL});
         // The materials are named so that one Tuner and one other monster are left over, enough
         // for a second Synchro Summon of 2 + 4 = 6.
         return board.Activate(trap).ChooseAny().ChooseAny().Choose({tuners[0], others[0]});
       }},
      {kTrapFusion,
       [](Board& board, Card spell) {
         board.Fill(me, LOCATION_HAND, 2, {.code = kNamedTrap, .type = TYPE_TRAP});
         TrapFusion(board);
         TrapFusion(board);
         return board.Activate(spell).ChooseAny().ChooseAny();
       }},
      {kNamesake,
       [](Board& board, Card spell) {
         board.Place(opponent, LOCATION_MZONE, {.code = 720});
         board.Fill(me, LOCATION_DECK, 2, {.code = 720});
         // With the zones filled while it waits, the spell neither summons nor applies its lock.
         // Otherwise the lock could be what stops the second copy, and the count per turn would go
         // untested.
         return board.Activate(spell).Meanwhile([&board] { board.Fill(me, LOCATION_MZONE, 5); });
       }},
      {kMagicianFusion,
       [](Board& board, Card spell) {
         board.Fill(me, LOCATION_GRAVE, 2, {.code = CARD_DARK_MAGICIAN, .race = RACE_SPELLCASTER});
         MagicianFusion(board);
         MagicianFusion(board);
         return board.Activate(spell).ChooseAny().ChooseAny();
       }},
      {kDinosaur,
       [](Board& board, Card spell) {
         // Two of the four are paid, and the other two could pay for the second copy.
         Group paid = board.Fill(me, LOCATION_MZONE, 4, {.race = RACE_DINOSAUR});
         board.Fill(me, LOCATION_DECK, 2, {.race = RACE_DINOSAUR, .level = 5, .attack = 3000});
         return board.Activate(spell).Choose({paid[0], paid[1]}).ChooseAny();
       }},
      {kLinkUp,
       [](Board& board, Card spell) {
         board.Fill(me, LOCATION_HAND, 2, {.type = TYPE_EFFECT});
         LinkOfOne(board);
         LinkOfOne(board);
         return board.Activate(spell).ChooseAny().ChooseAny();
       }},
  };
  for (const Row& row : rows) {
    Board board;
    // A copy is put into the Deck just to read its type: a Trap is then activated from the Spell &
    // Trap Zone, a Spell from the hand.
    Location where =
        board.Place(me, LOCATION_DECK, row.code).IsType(TYPE_TRAP) ? LOCATION_SZONE : LOCATION_HAND;
    Card first = board.Place(me, where, row.code), second = board.Place(me, where, row.code);
    row.first(board, first).Resolve();
    // The zones were filled during this play, so one is cleared again. Without that the second
    // copy would be refused for want of room and not for its name.
    if (row.code == kNamesake)
      Duel::SendtoGrave(Duel::GetFieldCard(me, LOCATION_MZONE, 0), REASON_RULE);
    EXPECT_FALSE(board.CanActivate(second)) << row.code;
  }
}

}  // namespace
