#include "board.h"

namespace {

constexpr Passcode kMonster = 16366810, kEquip = 24845628, kTrap = 25700114;
const Plain kDuston = {.type = TYPE_EFFECT, .setcodes = {SET_DUSTON}, .level = 1};

TEST(Duston, TheMonsterIsUniqueAndServesNoTributeNorMaterial) {
  Board board;
  Card monster = board.Place(me, LOCATION_MZONE, kMonster);
  EXPECT_FALSE(monster.IsReleasable(me));
  EXPECT_FALSE(board.CanSummon(board.Place(me, LOCATION_HAND, {.level = 5})));
  EXPECT_FALSE(monster.IsCanBeXyzMaterial());
  EXPECT_FALSE(board.CanSummon(board.Place(me, LOCATION_HAND, kMonster)));
}

TEST(Duston, TheMonsterMakesItsLastControllerShuffleAMonsterBack) {
  for (Player controller : {me, opponent}) {
    Board board;
    Card monster = board.Place(controller, LOCATION_MZONE, kMonster, {.owner = me});
    Card mine = board.Place(me, LOCATION_GRAVE);
    Card theirs = board.Place(opponent, LOCATION_GRAVE);
    board.Place(opponent, LOCATION_GRAVE, {.type = TYPE_SPELL});
    Card chosen = controller == me ? mine : theirs;
    Play play = board.Destroy(opponent, monster).By(controller);
    (void)(controller == me ? play.Offering({mine, monster}) : play.Offering({theirs}));
    play.Choose(chosen).Resolve();
    EXPECT_TRUE(chosen.IsLocation(LOCATION_DECK));
    EXPECT_TRUE((controller == me ? theirs : mine).IsLocation(LOCATION_GRAVE));
  }
}

// Under rules where its trigger goes with it, the monster is banished from the Graveyard before its
// trigger's window, which makes it forget who controlled it: I still am the one who returns.
TEST(Duston, TheMonsterBanishedBeforeItsWindowStillMakesItsLastControllerShuffle) {
  Board board({.mode = DUEL_MODE_MR4});
  Card monster = board.Place(me, LOCATION_MZONE, kMonster, {.owner = opponent});
  Card mine = board.Place(me, LOCATION_GRAVE);
  Card theirs = board.Place(opponent, LOCATION_GRAVE);
  Card destroyer = board.PlaceQuick(me, TYPE_TRAP, {.operation = [monster](const Call&) {
                                      Duel::Destroy(monster, REASON_EFFECT);
                                    }});
  board.Do(me, [monster](const Call&) { Duel::Remove(monster, POS_FACEUP, REASON_EFFECT); })
      .Respond(destroyer)
      .Offering({mine})
      .Choose(mine)
      .Resolve();
  ASSERT_TRUE(monster.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(mine.IsLocation(LOCATION_DECK));
  EXPECT_TRUE(theirs.IsLocation(LOCATION_GRAVE));
}

TEST(Duston, TheMonsterWithNothingToReturnResolvesEmpty) {
  Board board;
  Card monster = board.Place(me, LOCATION_MZONE, kMonster);
  Card other = board.Place(me, LOCATION_HAND);
  board.Destroy(opponent, monster).By(me).Choose(monster).Resolve();
  EXPECT_TRUE(monster.IsLocation(LOCATION_DECK));
  EXPECT_TRUE(other.IsLocation(LOCATION_HAND));
}

TEST(Duston, TheEquipFreezesItsMonsterAndIsUnique) {
  Board board;
  Card equip = board.Place(me, LOCATION_HAND, kEquip);
  Card monster = board.Place(opponent, LOCATION_MZONE);
  board.Activate(equip).Choose(monster).Resolve();
  EXPECT_FALSE(monster.IsReleasable(opponent));
  EXPECT_FALSE(monster.IsCanBeXyzMaterial());
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_HAND, kEquip)));
}

TEST(Duston, TheEquipSearchesWhenTheOpponentsEffectDestroysIt) {
  struct Case {
    Player by;
    bool taken, offered;
  };
  for (auto [by, taken, offered] :
       {Case{opponent, true, true}, {opponent, false, true}, {me, true, false}}) {
    Board board;
    Card equip = board.Place(me, LOCATION_SZONE, kEquip, {.position = POS_FACEUP});
    board.Equip(equip, board.Place(me, LOCATION_MZONE));
    Card duston = board.Place(me, LOCATION_DECK, kDuston);
    board.Place(me, LOCATION_DECK, {.type = TYPE_SPELL, .setcodes = {SET_DUSTON}});
    Play play = board.Destroy(by, equip);
    if (offered) (void)(taken ? play.By(me).Trigger(equip) : play.By(me).Decline(equip));
    play.Resolve();
    EXPECT_EQ(duston.IsLocation(LOCATION_HAND), offered && taken);
    if (offered && taken) {
      EXPECT_TRUE(board.WasShown(duston, opponent));
    }
  }
}

TEST(Duston, TheTrapFreezesAMonsterForTheTurn) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kTrap);
  Card monster = board.Place(opponent, LOCATION_MZONE, {}, {.position = POS_FACEDOWN_DEFENSE});
  board.Activate(trap).Choose(monster).Resolve();
  EXPECT_FALSE(monster.IsReleasable(opponent));
  EXPECT_FALSE(monster.IsCanBeFusionMaterial());
  EXPECT_FALSE(monster.IsCanBeSynchroMaterial());
  EXPECT_FALSE(monster.IsCanBeXyzMaterial());
  board.EndTurn().Resolve();
  EXPECT_TRUE(monster.IsReleasable(opponent));
}

TEST(Duston, TheTrapSearchesOnlyWhenDestroyedFacedownByTheOpponent) {
  struct Case {
    Player by;
    Position position;
    bool offered;
  };
  for (auto [by, position, offered] : {Case{opponent, POS_FACEDOWN, true},
                                       {opponent, POS_FACEUP, false},
                                       {me, POS_FACEDOWN, false}}) {
    Board board;
    Card trap = board.Place(me, LOCATION_SZONE, kTrap, {.position = position});
    Card duston = board.Place(me, LOCATION_DECK, kDuston);
    Play play = board.Destroy(by, trap);
    if (offered) (void)play.By(me).Trigger(trap);
    play.Resolve();
    EXPECT_EQ(duston.IsLocation(LOCATION_HAND), offered);
  }
}

TEST(Duston, TheTrapSearchesAfterADestructionInTheDamageStep) {
  Board board({.turn_player = opponent});
  Card trap = board.Place(me, LOCATION_SZONE, kTrap);
  Card duston = board.Place(me, LOCATION_DECK, kDuston);
  Card attacker = board.Place(opponent, LOCATION_MZONE);
  ForcedTrigger(attacker, EVENT_BATTLE_DESTROYED)
      .SetProperty(EFFECT_FLAG_DAMAGE_STEP)
      .SetOperation([trap](const Call&) { Duel::Destroy(trap, REASON_EFFECT); })
      .Register();
  board.Attack(attacker, board.Place(me, LOCATION_MZONE, {.attack = 2000}))
      .By(me)
      .Trigger(trap)
      .Resolve();
  EXPECT_TRUE(duston.IsLocation(LOCATION_HAND));
}

}  // namespace
