/*
 * Checks a Quick-Play Spell that weakens a monster and a Continuous Spell that shields Water
 * monsters, then revives an Aqua on leaving the field. Every scenario sets up its own Board,
 * scripts a play and inspects the duel after Resolve. DestroyBy supplies the outside effect
 * against which protections are measured, varying who uses it and what type of card it comes from.
 * Several tests hold more than one Board, each later one changing a single circumstance of the
 * first.
 */
#include "board.h"

namespace {

constexpr Passcode kSpotlight = 28325165, kTank = 29047353;

const Plain kMember = {
    .setcodes = {SET_AQUAACTRESS}, .attribute = ATTRIBUTE_WATER, .race = RACE_AQUA};

// Returns a play that still has to be resolved by the caller. The card is captured by value
// because the parameter is gone once this function returns, while the play lives on.
Play DestroyBy(Board& board, Player player, Card card, CardType type) {
  return board.Do(
      player, [card](const Call&) { Duel::Destroy(card, REASON_EFFECT); }, type);
}

// ---- The Quick-Play Spell

TEST(Aquaactress, TheSpellNeedsAMemberMonsterInTheGraveyard) {
  Board board;
  Card card = board.Place(me, LOCATION_HAND, kSpotlight);
  // A monster to target is present from the start, so the Graveyard alone decides: a member Spell
  // and then a member in the opponent's Graveyard both fall short before one in mine suffices.
  board.Place(opponent, LOCATION_MZONE);
  board.Place(me, LOCATION_GRAVE, {.type = TYPE_SPELL, .setcodes = {SET_AQUAACTRESS}});
  EXPECT_FALSE(board.CanActivate(card));
  board.Place(opponent, LOCATION_GRAVE, kMember);
  EXPECT_FALSE(board.CanActivate(card));
  board.Place(me, LOCATION_GRAVE, kMember);
  EXPECT_TRUE(board.CanActivate(card));
}

TEST(Aquaactress, TheSpellNegatesAndShrinksAMonsterThatItsOwnControllerCannotThenReach) {
  Board board;
  Card card = board.Place(me, LOCATION_HAND, kSpotlight);
  board.Place(me, LOCATION_GRAVE, kMember);
  Card theirs = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT, .attack = 2500});
  board.Activate(card).Resolve();
  EXPECT_TRUE(theirs.IsDisabled());
  EXPECT_EQ(theirs.GetAttack(), 100);
  EXPECT_EQ(theirs.GetDefense(), 100);
  // The monster's own controller tries to destroy it and fails. The third board repeats this with
  // me as the user, and there the monster falls.
  DestroyBy(board, opponent, theirs, TYPE_SPELL).Resolve();
  EXPECT_TRUE(theirs.IsOnField());
  board.EndTurn().Resolve();
  EXPECT_EQ(theirs.GetAttack(), 2500);
  EXPECT_FALSE(theirs.IsDisabled());

  Board hidden;
  Card quick = hidden.Place(me, LOCATION_HAND, kSpotlight);
  hidden.Place(me, LOCATION_GRAVE, kMember);
  Card turned = hidden.Place(opponent, LOCATION_MZONE, {.attack = 2500});
  hidden.Activate(quick)
      .Meanwhile([&] { Duel::ChangePosition(turned, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  // It must be face-up again before its ATK is read: turned down at resolution, it escaped the
  // change and still has 2500.
  Duel::ChangePosition(turned, POS_FACEUP_ATTACK);
  EXPECT_EQ(turned.GetAttack(), 2500);

  Board mine;
  Card spell = mine.Place(me, LOCATION_HAND, kSpotlight);
  mine.Place(me, LOCATION_GRAVE, kMember);
  Card target = mine.Place(opponent, LOCATION_MZONE);
  mine.Activate(spell).Resolve();
  DestroyBy(mine, me, target, TYPE_SPELL).Resolve();
  EXPECT_TRUE(target.IsLocation(LOCATION_GRAVE));
}

TEST(Aquaactress, TheSpellTurnsABattleInTheDamageStepBeforeDamageIsCalculated) {
  Board board;
  Card card = board.Place(me, LOCATION_HAND, kSpotlight);
  board.Place(me, LOCATION_GRAVE, kMember);
  Card mine = board.Place(me, LOCATION_MZONE, {.attack = 1500});
  Card theirs = board.Place(opponent, LOCATION_MZONE, {.attack = 2000});
  Card watcher = board.PlaceTargetWatcher(opponent);
  // The predicate picks the moment inside the Damage Step but before damage calculation. Unaided,
  // my 1500 would lose to 2000; with the target cut to 100, it wins by 1400.
  board.Attack(mine, theirs)
      .RespondWhen([] { return Duel::IsDamageStep() && !Duel::IsDamageCalculated(); }, card)
      .Choose(theirs)
      .Respond(watcher)
      .Resolve();
  EXPECT_TRUE(theirs.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(mine.IsOnField());
  // The watcher gives the opponent 100 Life Points when a card is targeted, so 8000 + 100 - 1400 =
  // 6700 proves both the targeting and the battle damage.
  EXPECT_EQ(Duel::GetLP(opponent), 8100 - 1400) << "it targets";
}

// ---- The Continuous Spell

TEST(Aquaactress, WaterMonstersSurviveBattlesWithMonstersThatAreNotWater) {
  for (auto [attribute, survives] : {std::pair(ATTRIBUTE_FIRE, true), {ATTRIBUTE_WATER, false}}) {
    // The opponent has the turn because their monster must be the attacker.
    Board board({.turn_player = opponent});
    board.Place(me, LOCATION_SZONE, kTank, {.position = POS_FACEUP});
    Card mine = board.Place(me, LOCATION_MZONE, {.attribute = ATTRIBUTE_WATER});
    Card theirs = board.Place(opponent, LOCATION_MZONE, {.attribute = attribute, .attack = 2000});
    board.Attack(theirs, mine).Resolve();
    EXPECT_EQ(mine.IsOnField(), survives);
  }
}

TEST(Aquaactress, MembersAreUnaffectedOnlyByTheOpponentsMonsterEffects) {
  struct Case {
    Player by;
    CardType type;
    bool survives;
  };
  // The first row is the protected case; the second changes the type of the effect and the third
  // its user, and either change lets the member be destroyed.
  for (auto [by, type, survives] : {Case{opponent, TYPE_MONSTER | TYPE_EFFECT, true},
                                    {opponent, TYPE_SPELL, false},
                                    {me, TYPE_MONSTER | TYPE_EFFECT, false}}) {
    Board board;
    board.Place(me, LOCATION_SZONE, kTank, {.position = POS_FACEUP});
    Card member = board.Place(me, LOCATION_MZONE, kMember);
    Card other = board.Place(me, LOCATION_MZONE, {.attribute = ATTRIBUTE_WATER});
    DestroyBy(board, by, member, type).Resolve();
    EXPECT_EQ(member.IsOnField(), survives);
    // This monster is Water but no member, so the same opposing monster effect that the member
    // withstands destroys it.
    DestroyBy(board, opponent, other, TYPE_MONSTER | TYPE_EFFECT).Resolve();
    EXPECT_FALSE(other.IsOnField());
  }
}

TEST(Aquaactress, LeavingTheFieldItRevivesAnAquaAndLocksOtherSummons) {
  Board board;
  Card card = board.Place(me, LOCATION_SZONE, kTank, {.position = POS_FACEUP});
  // The Fish is no candidate, so the Aqua is revived without a choice being scripted.
  board.Place(me, LOCATION_GRAVE, {.race = RACE_FISH});
  Card aqua = board.Place(me, LOCATION_GRAVE, {.race = RACE_AQUA});
  Card other = board.Place(me, LOCATION_HAND, {.race = RACE_FISH});
  Card next = board.Place(me, LOCATION_HAND, {.race = RACE_AQUA});
  board.Destroy(opponent, card).Trigger(card).Resolve();
  EXPECT_TRUE(aqua.IsLocation(LOCATION_MZONE) && aqua.IsControler(me));
  EXPECT_FALSE(Duel::IsPlayerCanSpecialSummon(me, other));
  EXPECT_TRUE(Duel::IsPlayerCanSpecialSummon(me, next));
}

TEST(Aquaactress, TheLockComesEvenWhenTheAquaIsGoneAndOnlyFromTheField) {
  Board board;
  Card card = board.Place(me, LOCATION_SZONE, kTank, {.position = POS_FACEUP});
  Card aqua = board.Place(me, LOCATION_GRAVE, {.race = RACE_AQUA});
  Card other = board.Place(me, LOCATION_HAND, {.race = RACE_FISH});
  // The Aqua is banished after the trigger is activated. The revival finds nothing, yet the lock
  // on other summons still applies.
  board.Destroy(opponent, card)
      .Trigger(card)
      .Meanwhile([&] { Duel::Remove(aqua, POS_FACEUP, REASON_EFFECT); })
      .Resolve();
  EXPECT_FALSE(Duel::IsPlayerCanSpecialSummon(me, other));

  Board hand;
  Card discarded = hand.Place(me, LOCATION_HAND, kTank);
  hand.Place(me, LOCATION_GRAVE, {.race = RACE_AQUA});
  Card fish = hand.Place(me, LOCATION_HAND, {.race = RACE_FISH});
  // Sent from the hand, the card did not leave the field: no trigger is scripted, and the Fish
  // stays summonable.
  hand.SendToGrave(me, discarded).Resolve();
  EXPECT_TRUE(Duel::IsPlayerCanSpecialSummon(me, fish));

  Board later;  // the event need not be the last thing its effect did
  Card tank_later = later.Place(me, LOCATION_SZONE, kTank, {.position = POS_FACEUP});
  Card revived = later.Place(me, LOCATION_GRAVE, {.race = RACE_AQUA});
  Card after = later.Place(opponent, LOCATION_HAND);
  // The opponent's effect destroys the card and then goes on to handle another one. By(me) hands
  // the following answers to me, since the trigger is mine.
  later.DestroyAmidEffect(opponent, tank_later, after).By(me).Trigger(tank_later).Resolve();
  EXPECT_TRUE(revived.IsLocation(LOCATION_MZONE));

  Board full;  // no room: nothing is offered
  Card crowded = full.Place(me, LOCATION_SZONE, kTank, {.position = POS_FACEUP});
  full.Place(me, LOCATION_GRAVE, {.race = RACE_AQUA});
  // The Continuous Spell sits in the Spell & Trap Zone, so its departure frees none of these five
  // monster zones.
  full.Fill(me, LOCATION_MZONE, 5);
  full.Destroy(opponent, crowded).Resolve();

  Board declined;
  Card tank = declined.Place(me, LOCATION_SZONE, kTank, {.position = POS_FACEUP});
  Card revivable = declined.Place(me, LOCATION_GRAVE, {.race = RACE_AQUA});
  // Declining is allowed, so the effect is optional, and the Aqua stays where it is.
  declined.Destroy(opponent, tank).Decline(tank).Resolve();
  EXPECT_TRUE(revivable.IsLocation(LOCATION_GRAVE));
}

// The activation names its Damage Step hint once, as the one mask read in both turns.
TEST(Aquaactress, TheSpotlightGivesItsDamageStepHintAsOneMask) {
  Board board;
  ExpectHintTimings(board.Place(me, LOCATION_SZONE, kSpotlight), EFFECT_TYPE_ACTIVATE,
                    LOCATION_NONE, TIMING_DAMAGE_STEP, TIMING_DAMAGE_STEP);
}

}  // namespace
