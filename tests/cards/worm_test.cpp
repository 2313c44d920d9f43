#include "board.h"
#include "while_it_waits.h"

namespace {

constexpr Passcode kFlipDestroyer = 2088870, kTributer = 10026986, kDrawer = 11159464,
                   kMiller = 11722335, kHider = 14936691, kFlipWeakener = 28465301,
                   kBurrow = 28506708, kDoubleAttacker = 30299166, kGuardian = 47111934;

constexpr Lying kSet = {.position = POS_FACEDOWN_DEFENSE};
const Plain kReptile = {.type = TYPE_EFFECT, .setcodes = {SET_WORM}, .race = RACE_REPTILE};

// Both Flip effects spare face-down monsters and face-up Worm Reptiles on either side, and strike a
// Worm of another race and a Reptile of another archetype.
TEST(Worm, TheFlipEffectsStrikeAllButWormReptiles) {
  for (Passcode flip : {kFlipDestroyer, kFlipWeakener}) {
    SCOPED_TRACE(flip);
    Board board;
    Card monster = board.Place(me, LOCATION_MZONE, flip, kSet);
    Card mine = board.Place(me, LOCATION_MZONE, kReptile);
    Card theirs = board.Place(opponent, LOCATION_MZONE, kReptile);
    Card hidden = board.Place(opponent, LOCATION_MZONE, Plain{.attack = 2000}, kSet);
    Card warrior = board.Place(opponent, LOCATION_MZONE, {.setcodes = {SET_WORM}});
    Card reptile = board.Place(me, LOCATION_MZONE, {.race = RACE_REPTILE});
    board.Reposition(monster).Resolve();
    for (Card spared : {mine, theirs, hidden}) {
      EXPECT_TRUE(spared.IsOnField());
      EXPECT_EQ(spared.GetAttack(), spared == hidden ? 2000 : 1000);
    }
    for (Card struck : {warrior, reptile}) {
      if (flip == kFlipDestroyer) {
        EXPECT_TRUE(struck.IsLocation(LOCATION_GRAVE));
      } else {
        EXPECT_EQ(struck.GetAttack(), 500);
        EXPECT_EQ(struck.GetDefense(), 1000);
      }
    }
  }
}

// The monsters destroyed are those that stand when it resolves; its ATK follows the Graveyard.
TEST(Worm, TheFlipDestroyerCountsAtResolutionAndGrowsWithTheGraveyard) {
  Board board;
  Card monster = board.Place(me, LOCATION_MZONE, kFlipDestroyer, kSet);
  Card later = board.Place(opponent, LOCATION_MZONE, Plain{}, kSet);
  board.ChangePosition(me, monster, POS_FACEUP_ATTACK)
      .Meanwhile([&] { Duel::ChangePosition(later, POS_FACEUP_ATTACK); })
      .Resolve();
  EXPECT_TRUE(later.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(monster.GetAttack(), 500);
  board.Fill(me, LOCATION_GRAVE, 2, kReptile);
  board.Place(me, LOCATION_GRAVE, {.race = RACE_REPTILE});
  board.Place(opponent, LOCATION_GRAVE, kReptile);
  EXPECT_EQ(monster.GetAttack(), 1500);
}

// It draws only when flipped by an attack; it discards when it leaves the field for the Graveyard.
TEST(Worm, TheDrawerDrawsWhenAttackedAndDiscardsWhenItLeaves) {
  Board board({.turn_player = opponent});
  Card drawer = board.Place(me, LOCATION_MZONE, kDrawer, kSet);
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  Card kept = board.Place(me, LOCATION_HAND, Plain{});
  Card thrown = board.Place(me, LOCATION_HAND, Plain{});
  int hand = Duel::GetFieldGroupCount(me, LOCATION_HAND);
  board.Attack(attacker, drawer).By(me).Choose({thrown}).Resolve();
  EXPECT_TRUE(drawer.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(thrown.IsLocation(LOCATION_GRAVE) && kept.IsLocation(LOCATION_HAND));
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), hand);  // one drawn, one discarded

  Board summoned;
  Card flipped = summoned.Place(me, LOCATION_MZONE, kDrawer, kSet);
  summoned.Reposition(flipped).Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), 0);
  Card in_hand = summoned.Place(me, LOCATION_HAND, kDrawer);
  Card other = summoned.Place(me, LOCATION_HAND, Plain{});
  summoned.SendToGrave(me, in_hand).Resolve();
  EXPECT_TRUE(other.IsLocation(LOCATION_HAND));
}

// The draw reads again, as it resolves, that it was flipped by the attack in the Damage Step: the
// attacker banished meanwhile leaves the battle's records naming it as attacked, and it draws;
// taken by the opponent meanwhile, it is still its activating player who draws.
TEST(Worm, TheDrawerWhileItsFlipWaits) {
  for (bool taken : {false, true}) {
    SCOPED_TRACE(taken);
    Board board({.turn_player = opponent});
    Card drawer = board.Place(me, LOCATION_MZONE, kDrawer, kSet);
    Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 0});
    int mine = Duel::GetFieldGroupCount(me, LOCATION_HAND);
    int theirs = Duel::GetFieldGroupCount(opponent, LOCATION_HAND);
    board.Attack(attacker, drawer)
        .Meanwhile([&] {
          if (taken) {
            Undergo(drawer, Disturbance::kTaken);
          } else {
            Duel::Remove(attacker, POS_FACEUP, REASON_EFFECT);
          }
        })
        .Resolve();
    EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), mine + 1);
    EXPECT_EQ(Duel::GetFieldGroupCount(opponent, LOCATION_HAND), theirs);
  }
}

// One Worm Reptile serves as its whole Tribute; its destruction Tributes a Worm Reptile, itself
// too, as often as there are some.
TEST(Worm, TheTributerTakesOneReptileForItsSummonAndItsEffect) {
  Board board;
  Card tributer = board.Place(me, LOCATION_HAND, kTributer);
  Card reptile = board.Place(me, LOCATION_MZONE, kReptile);
  board.Place(me, LOCATION_MZONE, Plain{});
  board.Summon(tributer).Option(aux::Stringid(kTributer, 0)).Choose({reptile}).Resolve();
  EXPECT_TRUE(tributer.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(tributer.IsTributeSummoned());

  Card second = board.Place(me, LOCATION_MZONE, kReptile, kSet);  // face-down serves too
  Card first_target = board.Place(opponent, LOCATION_MZONE, Plain{});
  Card second_target = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_TRAP});
  board.Activate(tributer)
      .Choose({second})
      .Choose({first_target})
      .Inspect([&] { ExpectDeclared(0, CATEGORY_DESTROY, first_target, PLAYER_0); })
      .Resolve();
  EXPECT_TRUE(second.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(first_target.IsLocation(LOCATION_GRAVE));
  board.Activate(tributer).Resolve();  // itself, the only Tribute left
  EXPECT_TRUE(tributer.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(second_target.IsLocation(LOCATION_GRAVE));
}

TEST(Worm, TheTributerRefusesOtherTributes) {
  Board board;
  Card tributer = board.Place(me, LOCATION_MZONE, kTributer);
  board.Affect(tributer, EFFECT_UNRELEASABLE_NONSUM, 1);
  board.Place(me, LOCATION_MZONE, {.setcodes = {SET_WORM}});
  board.Place(me, LOCATION_MZONE, {.race = RACE_REPTILE});
  board.Place(opponent, LOCATION_MZONE, Plain{});
  EXPECT_FALSE(board.CanActivate(tributer));
}

TEST(Worm, TheMillerMillsAReptileAndStandsBesideTheGuardian) {
  Board board;
  Card miller = board.Place(me, LOCATION_HAND, kMiller);
  Card reptile = board.Place(me, LOCATION_DECK, kReptile);
  board.Place(me, LOCATION_DECK, {.race = RACE_REPTILE});
  board.Summon(miller).Trigger(miller).Resolve();
  EXPECT_TRUE(reptile.IsLocation(LOCATION_GRAVE));

  Card guardian = board.Place(me, LOCATION_MZONE, kGuardian);
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  board.EndTurn().Resolve();
  board.Attack(attacker, miller).Resolve();
  EXPECT_TRUE(miller.IsOnField());
  board.ChangePosition(opponent, guardian, POS_FACEDOWN_DEFENSE).Resolve();
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  board.Attack(attacker, miller).Resolve();
  EXPECT_TRUE(miller.IsLocation(LOCATION_GRAVE));
}

// The Hider names no player in what it declares, whoever uses it.
TEST(Worm, TheHiderDeclaresNoPlayer) {
  Board board({.turn_player = opponent});
  Card hider = board.Place(opponent, LOCATION_MZONE, kHider);
  board.Activate(hider)
      .Choose({hider})
      .Inspect([&] {
        std::optional<OperationInfo> info = Duel::GetOperationInfo(1, CATEGORY_POSITION);
        ASSERT_TRUE(info.has_value());
        EXPECT_TRUE(info->cards.Equal(hider));
        EXPECT_EQ(info->player, PLAYER_0);
        EXPECT_EQ(info->param, POS_FACEDOWN_DEFENSE);
      })
      .Resolve();
  EXPECT_TRUE(hider.IsPosition(POS_FACEDOWN_DEFENSE));
}

TEST(Worm, TheHiderTurnsAWormReptileFacedownOncePerTurn) {
  Board board;
  Card hider = board.Place(me, LOCATION_MZONE, kHider);
  Card reptile = board.Place(me, LOCATION_MZONE, kReptile, {.position = POS_FACEUP_DEFENSE});
  board.Place(me, LOCATION_MZONE, {.setcodes = {SET_WORM}});
  board.Place(opponent, LOCATION_MZONE, kReptile);
  board.Activate(hider).Choose({reptile}).Resolve();
  EXPECT_TRUE(reptile.IsPosition(POS_FACEDOWN_DEFENSE));
  EXPECT_FALSE(board.CanActivate(hider));
  Card in_grave = board.Place(me, LOCATION_GRAVE, kHider);
  Card plain = board.Place(me, LOCATION_GRAVE, kReptile);
  board
      .Do(me,
          [&](const Call& call) {
            EXPECT_FALSE(in_grave.IsCanBeSpecialSummoned(call.e, me));
            EXPECT_TRUE(plain.IsCanBeSpecialSummoned(call.e, me));
          })
      .Resolve();
}

// The summon is face-down but shown; at resolution the field must still be as the condition says,
// and the card itself still there.
TEST(Worm, TheBurrowSummonsFacedownWhileYouControlNothing) {
  Board board;
  Card burrow = board.Place(me, LOCATION_SZONE, kBurrow, {.position = POS_FACEUP});
  Card reptile = board.Place(me, LOCATION_HAND, kReptile);
  board.Place(me, LOCATION_HAND, kReptile);
  board.Place(me, LOCATION_HAND, {.race = RACE_REPTILE});
  EXPECT_FALSE(board.CanActivate(burrow));
  board.Place(opponent, LOCATION_MZONE, Plain{});
  board.Activate(burrow).Choose({reptile}).Resolve();
  EXPECT_TRUE(reptile.IsPosition(POS_FACEDOWN_DEFENSE) && reptile.IsControler(me));
  EXPECT_TRUE(board.WasShown(reptile, opponent));
  board.Destroy(opponent, reptile).Resolve();
  EXPECT_FALSE(board.CanActivate(burrow));

  Board changed;
  Card other = changed.Place(me, LOCATION_SZONE, kBurrow, {.position = POS_FACEUP});
  Card kept = changed.Place(me, LOCATION_HAND, kReptile);
  changed.Place(opponent, LOCATION_MZONE, Plain{});
  changed.Activate(other).Meanwhile([&] { changed.Place(me, LOCATION_MZONE, Plain{}); }).Resolve();
  EXPECT_TRUE(kept.IsLocation(LOCATION_HAND));

  Board gone;
  Card destroyed = gone.Place(me, LOCATION_SZONE, kBurrow, {.position = POS_FACEUP});
  Card stays = gone.Place(me, LOCATION_HAND, kReptile);
  gone.Place(opponent, LOCATION_MZONE, Plain{});
  gone.Activate(destroyed).Meanwhile([&] { Duel::Destroy(destroyed, REASON_EFFECT); }).Resolve();
  EXPECT_TRUE(stays.IsLocation(LOCATION_HAND));
}

// Banishing another Worm Reptile gives a second attack, but not while one is already granted.
TEST(Worm, TheDoubleAttackerBanishesForASecondAttack) {
  Board board;
  Card attacker = board.Place(me, LOCATION_MZONE, kDoubleAttacker);
  Card fuel = board.Place(me, LOCATION_GRAVE, kReptile);
  board.Place(me, LOCATION_GRAVE, {.race = RACE_REPTILE});
  board.Place(me, LOCATION_GRAVE, kReptile);
  board.Activate(attacker).Choose({fuel}).Resolve();
  EXPECT_TRUE(fuel.IsLocation(LOCATION_REMOVED));
  board.Attack(attacker).Resolve();
  board.Attack(attacker).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 8000 - 2 * 1500);
  EXPECT_FALSE(board.CanAttack(attacker));

  Board granted;
  Card other = granted.Place(me, LOCATION_MZONE, kDoubleAttacker);
  granted.Place(me, LOCATION_GRAVE, kReptile);
  granted.Affect(other, EFFECT_EXTRA_ATTACK, 1);
  EXPECT_FALSE(granted.CanActivate(other));

  // Nothing once it has left the field and come back, a new card by then.
  Board back;
  Card returned = back.Place(me, LOCATION_MZONE, kDoubleAttacker);
  back.Place(me, LOCATION_GRAVE, kReptile);
  back.Activate(returned)
      .Meanwhile([&] {
        Duel::SendtoGrave(returned, REASON_EFFECT);
        Duel::SpecialSummon(returned, me, {.position = POS_FACEUP_ATTACK});
      })
      .Resolve();
  ASSERT_TRUE(returned.IsLocation(LOCATION_MZONE));
  EXPECT_EQ(returned.GetEffectCount(EFFECT_EXTRA_ATTACK), 0);

  // Nor once it has been turned face-down, flipped since or not.
  Board hidden;
  Card set = hidden.Place(me, LOCATION_MZONE, kDoubleAttacker);
  hidden.Place(me, LOCATION_GRAVE, kReptile);
  hidden.Activate(set)
      .Meanwhile([&] { Duel::ChangePosition(set, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  hidden.ChangePosition(me, set, POS_FACEUP_ATTACK).Resolve();
  EXPECT_EQ(set.GetEffectCount(EFFECT_EXTRA_ATTACK), 0);
}

// Banished and returned while its flip waits, it is a new card that is not the monster attacked,
// though the battle still names it: it draws nothing.
TEST(Worm, TheDrawerBackAfterItLeftDrawsNothing) {
  Board board({.turn_player = opponent});
  Card drawer = board.Place(me, LOCATION_MZONE, kDrawer, kSet);
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 0});
  int mine = Duel::GetFieldGroupCount(me, LOCATION_HAND);
  board.Attack(attacker, drawer).Meanwhile([&] { BanishAndReturn(drawer); }).Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), mine);
}

}  // namespace
