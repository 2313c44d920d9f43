#include "board.h"

namespace {

constexpr Passcode kRevival = 14025912, kBooster = 14393464, kSynchro = 15248594,
                   kLowerer = 16360142, kReviver = 17946349, kReturner = 27182739;

const Plain kMathmech = {.type = TYPE_EFFECT, .setcodes = {SET_MATHMECH}, .race = RACE_CYBERSE};
const Plain kCyberse = {.type = TYPE_EFFECT, .race = RACE_CYBERSE};

// The Cyberse rule that both self-summoners leave: no Extra Deck monster of another Type this turn,
// even when the summon failed; Cyberse ones and monsters from elsewhere still come.
void ExpectCyberseOnly(Board& board) {
  Card warrior = board.Place(me, LOCATION_EXTRA, {.type = TYPE_EFFECT | TYPE_FUSION});
  Card cyberse =
      board.Place(me, LOCATION_EXTRA, {.type = TYPE_EFFECT | TYPE_FUSION, .race = RACE_CYBERSE});
  Card hand = board.Place(me, LOCATION_HAND, Plain{});
  EXPECT_FALSE(warrior.IsCanBeSpecialSummoned(Effect(), me, {.ignore_revive_limit = true}));
  EXPECT_TRUE(cyberse.IsCanBeSpecialSummoned(Effect(), me, {.ignore_revive_limit = true}));
  EXPECT_TRUE(hand.IsCanBeSpecialSummoned(Effect(), me));
}

// The revival brings back a Mathmech monster with 1000 more ATK until the end of the turn, once per
// turn for all copies.
TEST(Mathmech, TheRevivalRaisesItsMonster) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kRevival);
  board.Place(me, LOCATION_GRAVE, kCyberse);
  Card mathmech = board.Place(me, LOCATION_GRAVE, kMathmech);
  Card watcher = board.PlaceTargetWatcher(opponent);
  board.Activate(spell).Respond(watcher).Resolve();
  EXPECT_TRUE(mathmech.IsLocation(LOCATION_MZONE));
  EXPECT_EQ(mathmech.GetAttack(), 2000);
  EXPECT_EQ(Duel::GetLP(opponent), 8100);
  board.Place(me, LOCATION_GRAVE, kMathmech);
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_HAND, kRevival)));
  board.EndTurn().Resolve();
  EXPECT_EQ(mathmech.GetAttack(), 1000);

  Board full;
  Card held = full.Place(me, LOCATION_HAND, kRevival);
  full.Place(me, LOCATION_GRAVE, kMathmech);
  for (int i = 0; i < 5; ++i) full.Place(me, LOCATION_MZONE, Plain{});
  EXPECT_FALSE(full.CanActivate(held));
}

// The booster raises its controller's Cyberse monsters by 500; beside a face-up Mathmech monster it
// sends itself to the Graveyard to destroy an opponent's card, once per turn by name.
TEST(Mathmech, TheBoosterRaisesCyberseAndDestroys) {
  Board board;
  Card booster = board.Place(me, LOCATION_SZONE, kBooster, {.position = POS_FACEUP});
  Card cyberse = board.Place(me, LOCATION_MZONE, kCyberse);
  Card warrior = board.Place(me, LOCATION_MZONE, Plain{});
  Card theirs = board.Place(opponent, LOCATION_MZONE, kCyberse);
  EXPECT_EQ(cyberse.GetAttack(), 1500);
  EXPECT_EQ(warrior.GetAttack(), 1000);
  EXPECT_EQ(theirs.GetAttack(), 1000);
  board.Place(me, LOCATION_MZONE, kMathmech, {.position = POS_FACEDOWN_DEFENSE});
  EXPECT_FALSE(board.CanActivate(booster));
  board.Place(me, LOCATION_MZONE, kMathmech);
  board.Activate(booster).Choose({theirs}).Resolve();
  EXPECT_TRUE(booster.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(theirs.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(cyberse.GetAttack(), 1000);
  board.Place(opponent, LOCATION_MZONE, Plain{});
  EXPECT_FALSE(
      board.CanActivate(board.Place(me, LOCATION_SZONE, kBooster, {.position = POS_FACEUP})));
}

// After it destroys a monster by battle it may destroy up to 2 of the opponent's cards.
TEST(Mathmech, TheSynchroDestroysAfterBattle) {
  Board board;
  Card synchro = board.Place(me, LOCATION_MZONE, kSynchro);
  Card defender = board.Place(opponent, LOCATION_MZONE, Plain{});
  Card a = board.Place(opponent, LOCATION_SZONE, Plain{.type = TYPE_SPELL});
  Card b = board.Place(opponent, LOCATION_MZONE, Plain{});
  Card mine = board.Place(me, LOCATION_SZONE, Plain{.type = TYPE_SPELL});
  board.Attack(synchro, defender).Trigger(synchro).Offering({a, b}).Choose({a, b}).Resolve();
  EXPECT_TRUE(a.IsLocation(LOCATION_GRAVE) && b.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(mine.IsOnField());
  // Once per turn by name: a second copy's battle is not answered.
  Card second = board.Place(me, LOCATION_MZONE, kSynchro);
  Card next = board.Place(opponent, LOCATION_MZONE, Plain{});
  board.Place(opponent, LOCATION_SZONE, Plain{.type = TYPE_SPELL});
  board.Attack(second, next).NeverOffering(second).Resolve();
  EXPECT_TRUE(next.IsLocation(LOCATION_GRAVE));
}

// Destroyed by battle, or by an opponent's effect, it may add a Mathmech Spell or Trap; destroyed
// by its controller's own effect it may not.
TEST(Mathmech, TheSynchroSearchesWhenTheOpponentDestroysIt) {
  for (Player by : {opponent, me}) {
    Board board;
    Card synchro = board.Place(me, LOCATION_MZONE, kSynchro);
    board.Place(me, LOCATION_DECK, kMathmech);
    Card spell =
        board.Place(me, LOCATION_DECK, Plain{.type = TYPE_SPELL, .setcodes = {SET_MATHMECH}});
    if (by == opponent) {
      board.Destroy(by, synchro).Trigger(synchro).Resolve();
      EXPECT_TRUE(spell.IsLocation(LOCATION_HAND));
    } else {
      board.Destroy(by, synchro).NeverOffering(synchro).Resolve();
      EXPECT_TRUE(spell.IsLocation(LOCATION_DECK));
    }
  }
  // Destroyed in the middle of an effect that goes on, it still searches once the effect is over.
  {
    Board board;
    Card synchro = board.Place(me, LOCATION_MZONE, kSynchro);
    Card spell =
        board.Place(me, LOCATION_DECK, Plain{.type = TYPE_SPELL, .setcodes = {SET_MATHMECH}});
    Card after = board.Place(opponent, LOCATION_HAND);
    board.DestroyAmidEffect(opponent, synchro, after).Trigger(synchro).Resolve();
    EXPECT_TRUE(spell.IsLocation(LOCATION_HAND));
  }
  // Once per turn by name: of two copies destroyed together, only one searches.
  {
    Board board;
    Card first = board.Place(me, LOCATION_MZONE, kSynchro);
    Card second = board.Place(me, LOCATION_MZONE, kSynchro);
    board.Fill(me, LOCATION_DECK, 2, Plain{.type = TYPE_SPELL, .setcodes = {SET_MATHMECH}});
    board.Destroy(opponent, Group::FromCards({first, second}))
        .Trigger(first)
        .NoLongerOffering(second)
        .ChooseAny()
        .Resolve();
    EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), 1);
  }
  Board board({.turn_player = opponent});
  Card synchro = board.Place(me, LOCATION_MZONE, kSynchro, {.position = POS_FACEUP_DEFENSE});
  Card spell = board.Place(me, LOCATION_DECK, Plain{.type = TYPE_TRAP, .setcodes = {SET_MATHMECH}});
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  board.Attack(attacker, synchro).Trigger(synchro).Resolve();
  EXPECT_TRUE(spell.IsLocation(LOCATION_HAND));
}

// The search is declared for no player, whoever controls the Synchro.
TEST(Mathmech, TheSynchrosSearchIsDeclaredForNoPlayer) {
  Board board;
  Card synchro = board.Place(opponent, LOCATION_MZONE, kSynchro);
  board.Place(opponent, LOCATION_DECK, Plain{.type = TYPE_SPELL, .setcodes = {SET_MATHMECH}});
  board.Destroy(me, synchro)
      .Trigger(synchro)
      .Inspect([] { ExpectDeclaredFrom(1, CATEGORY_TOHAND, 1, PLAYER_0, LOCATION_DECK); })
      .Resolve();
}

// The lowerer comes from the hand: the monster it targets, on either side, loses 1000 ATK and the
// lowerer cannot attack; a target turned face-down meanwhile loses nothing, but the summon stands.
TEST(Mathmech, TheLowererSummonsItselfAndLowersAMonster) {
  Board board;
  Card lowerer = board.Place(me, LOCATION_HAND, kLowerer);
  Card other = board.Place(opponent, LOCATION_MZONE, {.attack = 2500});
  Card target = board.Place(opponent, LOCATION_MZONE, {.attack = 2500});
  board.Activate(lowerer).Choose({target}).Resolve();
  EXPECT_TRUE(lowerer.IsLocation(LOCATION_MZONE));
  EXPECT_EQ(target.GetAttack(), 1500);
  EXPECT_EQ(other.GetAttack(), 2500);
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_HAND, kLowerer)));
  EXPECT_FALSE(board.CanAttack(lowerer));
  ExpectCyberseOnly(board);

  Board hidden;
  Card second = hidden.Place(me, LOCATION_HAND, kLowerer);
  Card mine = hidden.Place(me, LOCATION_MZONE, {.attack = 2500});
  hidden.Activate(second)
      .Meanwhile([&] { Duel::ChangePosition(mine, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  EXPECT_TRUE(second.IsLocation(LOCATION_MZONE));
  Duel::ChangePosition(mine, POS_FACEUP_ATTACK);
  EXPECT_EQ(mine.GetAttack(), 2500);
  EXPECT_TRUE(hidden.CanAttack(second));
}

// The lock comes even when the summon fails.
TEST(Mathmech, TheLockOutlivesAFailedSummon) {
  Board board;
  Card returner = board.Place(me, LOCATION_HAND, kReturner);
  board.Activate(returner).Meanwhile([&] { Duel::SendtoGrave(returner, REASON_EFFECT); }).Resolve();
  EXPECT_TRUE(returner.IsLocation(LOCATION_GRAVE));
  ExpectCyberseOnly(board);
}

// Normal Summoned, it revives a Level 4 Cyberse monster that cannot activate its effects.
TEST(Mathmech, TheReviverRevivesALevelFourCyberse) {
  Board board;
  Card reviver = board.Place(me, LOCATION_HAND, kReviver);
  board.Place(me, LOCATION_GRAVE, {.type = TYPE_EFFECT, .race = RACE_CYBERSE, .level = 3});
  board.Place(me, LOCATION_GRAVE, {.type = TYPE_EFFECT, .level = 4});
  Card revived = board.Place(me, LOCATION_GRAVE, kCyberse);
  Ignition(revived, LOCATION_MZONE).Does(action::Recover(100)).Register();
  board.Summon(reviver).Trigger(reviver).Offering({revived}).Choose({revived}).Resolve();
  EXPECT_TRUE(revived.IsLocation(LOCATION_MZONE));
  EXPECT_FALSE(board.CanActivate(revived));
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  EXPECT_FALSE(board.CanActivate(revived));
}

// With no Main Monster Zone left to its player it is not offered.
TEST(Mathmech, TheReviverNeedsRoomOfItsOwn) {
  Board board;
  Card reviver = board.Place(me, LOCATION_HAND, kReviver);
  board.Place(me, LOCATION_GRAVE, kCyberse);
  board.Fill(me, LOCATION_MZONE, 4);
  board.Summon(reviver).NeverOffering(reviver).Resolve();
  EXPECT_TRUE(reviver.IsLocation(LOCATION_MZONE));
}

// As material for a Mathmech Synchro monster it grants a negation of the opponent's effects, once
// per turn; a second copy the same turn grants nothing, and a monster of another family gets none.
TEST(Mathmech, TheReviverGrantsANegationAsMaterial) {
  for (bool mathmech : {true, false}) {
    Board board;
    Card synchro = mathmech ? board.Place(me, LOCATION_EXTRA, kSynchro)
                            : board.Place(me, LOCATION_EXTRA,
                                          {.type = TYPE_EFFECT | TYPE_SYNCHRO, .level = 8});
    if (!mathmech) Synchro::AddProcedure(synchro, {});
    Card tuner = board.Place(me, LOCATION_MZONE, kLowerer);
    Card reviver = board.Place(me, LOCATION_MZONE, kReviver);
    Card quick = board.PlaceQuick(opponent, TYPE_MONSTER, action::Recover(100));
    board.SpecialSummon(synchro).Choose({tuner, reviver}).Resolve();
    ASSERT_TRUE(synchro.IsLocation(LOCATION_MZONE));
    if (!mathmech) {
      board.Do(me, [](const Call&) {}).Respond(quick).NeverOffering(synchro).Resolve();
      EXPECT_EQ(Duel::GetLP(opponent), 8100);
      continue;
    }
    board.Do(me, [](const Call&) {}).Respond(quick).Respond(synchro).Resolve();
    EXPECT_EQ(Duel::GetLP(opponent), 8000);
    board.Do(me, [](const Call&) {}).Respond(quick).NeverOffering(synchro).Resolve();
    EXPECT_EQ(Duel::GetLP(opponent), 8100);
  }
  // A second copy used as material in the same turn grants nothing.
  Board board;
  Card first = board.Place(me, LOCATION_EXTRA, kSynchro);
  Card second = board.Place(me, LOCATION_EXTRA, kSynchro);
  Card t1 = board.Place(me, LOCATION_MZONE, kLowerer);
  Card r1 = board.Place(me, LOCATION_MZONE, kReviver);
  Card t2 = board.Place(me, LOCATION_MZONE, kLowerer);
  Card r2 = board.Place(me, LOCATION_MZONE, kReviver);
  Card quick = board.PlaceQuick(opponent, TYPE_MONSTER, action::Recover(100));
  board.SpecialSummon(first).Choose({t1, r1}).Resolve();
  board.SpecialSummon(second).Choose({t2, r2}).Resolve();
  board.Do(me, [](const Call&) {}).Respond(quick).NeverOffering(second).Respond(first).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 8000);
}

// It comes from the hand or the Graveyard while its controller has nothing in the Extra Monster
// Zones, and is banished when it leaves the field.
TEST(Mathmech, TheReturnerComesBackAndIsBanishedOnLeaving) {
  Board board;
  Card returner = board.Place(me, LOCATION_GRAVE, kReturner);
  board.Place(opponent, LOCATION_EMZONE, {.type = TYPE_EFFECT | TYPE_LINK, .level = 1},
              {.sequence = 0});
  Card link = board.Place(me, LOCATION_EMZONE, {.type = TYPE_EFFECT | TYPE_LINK, .level = 1},
                          {.sequence = 1});
  EXPECT_FALSE(board.CanActivate(returner));
  Duel::SendtoGrave(link, REASON_RULE);
  board.Activate(returner).Resolve();
  EXPECT_TRUE(returner.IsLocation(LOCATION_MZONE));
  board.Destroy(opponent, returner).Resolve();
  EXPECT_TRUE(returner.IsLocation(LOCATION_REMOVED));
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_HAND, kReturner)));
}

// Activated in the Damage Step, before damage is calculated, it already counts in that battle.
TEST(Mathmech, TheBoosterIsActivatedInTheDamageStep) {
  Board board;
  Card booster = board.Place(me, LOCATION_SZONE, kBooster);
  Card cyberse =
      board.Place(me, LOCATION_MZONE, {.type = TYPE_EFFECT, .race = RACE_CYBERSE, .attack = 1000});
  Card theirs = board.Place(opponent, LOCATION_MZONE, {.attack = 1200});
  board.Attack(cyberse, theirs)
      .RespondWhen([] { return Duel::IsDamageStep() && !Duel::IsDamageCalculated(); }, booster)
      .Resolve();
  EXPECT_TRUE(theirs.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(cyberse.IsLocation(LOCATION_MZONE));
}

}  // namespace
