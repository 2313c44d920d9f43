/*
 * Checks three Trap Cards in scripted duels: one doubles a monster's stats, one returns an
 * opposing monster to the Deck, and one negates summons and monster effects. The last two share a
 * cost, the Tribute of a WIND Spellcaster, and are tested against the same unfit cards. Triggering
 * events are started by either player and answered through By and Respond. Life points serve as
 * evidence, since a recovery that was negated leaves them at 8000.
 */
#include "board.h"

namespace {

constexpr Passcode kNegator = 2572890, kDoubler = 13611090, kReturner = 13972452;

// The stats are fixed because the expected values are worked out from them: 1500 and 1000 double
// to 3000 and 2000.
const Plain kMajespecter = {.type = TYPE_EFFECT,
                            .setcodes = {SET_MAJESPECTER},
                            .attribute = ATTRIBUTE_WIND,
                            .race = RACE_SPELLCASTER,
                            .attack = 1500,
                            .defense = 1000};
// Fit to be tributed but outside the set, so it can pay for the other two traps and yet is no
// target for the doubler.
const Plain kWindCaster = {.attribute = ATTRIBUTE_WIND, .race = RACE_SPELLCASTER};

// A monster of the player's in the hand that has a Special Summon procedure of its own.
Card WithProcedure(Board& board, Player player) {
  Card monster = board.Place(player, LOCATION_HAND, {.attack = 1200});
  FreeProcedure(monster, LOCATION_HAND).Register();
  return monster;
}

TEST(Majespecter, TheDoublerDoublesForTheTurnAndHalvesTheDamageDealt) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kDoubler);
  Card monster = board.Place(me, LOCATION_MZONE, kMajespecter);
  Card watcher = board.PlaceTargetWatcher(opponent);
  board.Attack(monster)
      .RespondWhen([] { return Duel::IsDamageStep(); }, trap)
      .Choose({monster})
      .Respond(watcher)
      .Resolve();
  EXPECT_EQ(monster.GetAttack(), 3000);
  EXPECT_EQ(monster.GetDefense(), 2000);
  // The doubled attack of 3000 deals half, 1500, and the watcher's answer to the targeting gains
  // its player 100: 8000 + 100 - 1500 = 6600.
  EXPECT_EQ(Duel::GetLP(opponent), 8000 + 100 - 1500);
  // Both the doubling and the halving belong to this turn, so the printed values must be back once
  // it is over.
  board.EndTurn().Resolve();
  EXPECT_EQ(monster.GetAttack(), 1500);
  EXPECT_EQ(monster.GetDefense(), 1000);
}

// The stats are read on resolution: a boost in between is doubled too.
TEST(Majespecter, TheDoublerReadsTheStatsOnResolution) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kDoubler);
  Card monster = board.Place(me, LOCATION_MZONE, kMajespecter);
  board.Activate(trap)
      .Choose({monster})
      .Meanwhile([&] { step::Give(monster, monster, EFFECT_UPDATE_ATTACK, 500); })
      .Resolve();
  // 1500 + 500 = 2000, doubled to 4000. Doubling only the 1500 seen at activation would give 3500.
  EXPECT_EQ(monster.GetAttack(), 4000);
}

TEST(Majespecter, TheDoublerWantsAFaceupMajespecterOfYours) {
  for (auto [player, plain, offered] : {std::tuple(me, kMajespecter, true),
                                        {me, kWindCaster, false},
                                        {opponent, kMajespecter, false}}) {
    Board board;
    Card trap = board.Place(me, LOCATION_SZONE, kDoubler);
    board.Place(player, LOCATION_MZONE, plain);
    EXPECT_EQ(board.CanActivate(trap), offered);
  }
  // The target must also be face-up when the trap resolves, not just when it is chosen.
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kDoubler);
  Card monster = board.Place(me, LOCATION_MZONE, kMajespecter);
  board.Activate(trap)
      .Choose({monster})
      .Meanwhile([&] { Duel::ChangePosition(monster, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  // Turned up again so that its attack is read as a face-up monster's; 1500 shows that nothing was
  // applied while it was face-down.
  Duel::ChangePosition(monster, POS_FACEUP_ATTACK);
  EXPECT_EQ(monster.GetAttack(), 1500);
}

TEST(Majespecter, TheReturnerTributesAWindSpellcasterOnTheField) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kReturner);
  Card caster = board.Place(me, LOCATION_MZONE, kWindCaster);
  // A WIND monster of another race must be passed over. The Tribute is not scripted, as the
  // Spellcaster is the one card that can pay.
  board.Place(me, LOCATION_MZONE, {.attribute = ATTRIBUTE_WIND});
  Card target = board.Place(opponent, LOCATION_MZONE);
  Card watcher = board.PlaceTargetWatcher(opponent);
  // The watcher's answer, worth the 100 points checked below, shows that the trap targets.
  board.Activate(trap).Choose({target}).Respond(watcher).Resolve();
  EXPECT_TRUE(caster.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(caster.IsReason(REASON_RELEASE | REASON_COST));
  EXPECT_TRUE(target.IsLocation(LOCATION_DECK));
  EXPECT_EQ(Duel::GetLP(opponent), 8100);
}

// Neither a WIND Warrior, nor a DARK Spellcaster, nor a WIND Spellcaster in the hand pays.
TEST(Majespecter, TheTributeMustBeAWindSpellcasterNotInTheHand) {
  for (auto [place, plain] :
       {std::pair(LOCATION_MZONE, Plain{.attribute = ATTRIBUTE_WIND}),
        {LOCATION_MZONE, Plain{.attribute = ATTRIBUTE_DARK, .race = RACE_SPELLCASTER}},
        {LOCATION_HAND, kWindCaster}}) {
    Board board;
    Card returner = board.Place(me, LOCATION_SZONE, kReturner);
    Card negator = board.Place(me, LOCATION_SZONE, kNegator);
    board.Place(me, place, plain);
    // The returner has a target here, so the unfit Tribute is what keeps it from being activated.
    board.Place(opponent, LOCATION_MZONE);
    EXPECT_FALSE(board.CanActivate(returner));
    // The same unfit card is tried on the negator, which gets a summon that it could otherwise
    // answer.
    board.SpecialSummon(WithProcedure(board, me)).NeverOffering(negator).Resolve();
  }
}

TEST(Majespecter, TheReturnerNeedsAnOpposingMonster) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kReturner);
  board.Place(me, LOCATION_MZONE, kWindCaster);
  // The Spellcaster could pay and this monster would remain, but a monster of the player's own is
  // no target.
  board.Place(me, LOCATION_MZONE);
  EXPECT_FALSE(board.CanActivate(trap));
}

TEST(Majespecter, TheNegatorStopsASpecialSummonOfEitherPlayer) {
  for (Player summoner : {me, opponent}) {
    // The summoner has the turn, as a procedure is used in one's own turn; the trap stays with the
    // same player in both passes.
    Board board({.turn_player = summoner});
    Card trap = board.Place(me, LOCATION_SZONE, kNegator);
    Card caster = board.Place(me, LOCATION_MZONE, kWindCaster);
    Card monster = WithProcedure(board, summoner);
    board.SpecialSummon(monster).By(me).Respond(trap).Resolve();
    EXPECT_TRUE(caster.IsLocation(LOCATION_GRAVE));
    EXPECT_TRUE(monster.IsLocation(LOCATION_GRAVE));
    EXPECT_TRUE(monster.IsReason(REASON_DESTROY));
  }
}

// A summon made while a chain resolves cannot be answered.
TEST(Majespecter, TheNegatorLeavesASummonInAChain) {
  Board board({.turn_player = opponent});
  Card trap = board.Place(me, LOCATION_SZONE, kNegator);
  board.Place(me, LOCATION_MZONE, kWindCaster);
  Card monster = board.Place(opponent, LOCATION_HAND);
  // The cost could be paid and the summoner is the opponent, so the chain is the reason that no
  // offer comes.
  board.SummonByEffect(monster).NeverOffering(trap).Resolve();
  EXPECT_TRUE(monster.IsLocation(LOCATION_MZONE));
}

TEST(Majespecter, TheNegatorNegatesMonsterEffectsOfEitherPlayer) {
  for (Player owner : {me, opponent}) {
    Board board;
    Card trap = board.Place(me, LOCATION_SZONE, kNegator);
    Card caster = board.Place(me, LOCATION_MZONE, kWindCaster);
    Card quick = board.PlaceQuick(owner, TYPE_MONSTER, action::Recover(500));
    board.Activate(quick).By(me).Respond(trap).Resolve();
    EXPECT_TRUE(caster.IsLocation(LOCATION_GRAVE));
    // The recovery of 500 never happened, so the effect was negated and its monster not merely
    // destroyed.
    EXPECT_EQ(Duel::GetLP(owner), 8000);
    EXPECT_TRUE(quick.IsLocation(LOCATION_GRAVE));
    EXPECT_TRUE(quick.IsReason(REASON_DESTROY));
  }
  // A Spell is not a monster effect.
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kNegator);
  board.Place(me, LOCATION_MZONE, kWindCaster);
  Card spell = board.PlaceQuick(opponent, TYPE_SPELL, action::Recover(500));
  board.Activate(spell).NeverOffering(trap).Resolve();
  // 8000 + 500: the Spell resolved in full, with a Tribute ready that the trap could have used.
  EXPECT_EQ(Duel::GetLP(opponent), 8500);
}

}  // namespace
