#include "board.h"

namespace {

constexpr Passcode kReviver = 1274455, kShuffler = 12385638, kNegator = 12408276,
                   kHealer = 20849090, kTokenMaker = 29491334, kToken = 29491335;

Plain Kozmo(int level, Race race = RACE_MACHINE, int attack = 1000) {
  return {.setcodes = {SET_KOZMO}, .race = race, .level = level, .attack = attack};
}

// Each banishes itself from a full Monster Zone for a Kozmo of its Level or higher from the hand,
// once per turn by name; a Level too low or another archetype is not offered.
TEST(Kozmo, TheSmallOnesMakeWayForAStrongerKozmo) {
  for (auto [passcode, level] : {std::pair(kNegator, 6), {kReviver, 4}}) {
    Board board;
    Card monster = board.Place(me, LOCATION_MZONE, passcode);
    Card second = board.Place(me, LOCATION_MZONE, passcode);
    board.Fill(me, LOCATION_MZONE, 3);
    board.Place(me, LOCATION_HAND, Kozmo(level - 1));
    board.Place(me, LOCATION_HAND, {.level = level});
    EXPECT_FALSE(board.CanActivate(monster, 0)) << passcode;
    Card wanted = board.Place(me, LOCATION_HAND, Kozmo(level));
    board.Place(me, LOCATION_HAND, Kozmo(level + 2));
    board.Activate(monster, 0).Choose({wanted}).Resolve();
    EXPECT_TRUE(monster.IsLocation(LOCATION_REMOVED));
    EXPECT_TRUE(wanted.IsLocation(LOCATION_MZONE));
    EXPECT_FALSE(board.CanActivate(second, 0));
    board.EndTurn().Resolve();
    board.EndTurn().Resolve();
    EXPECT_TRUE(board.CanActivate(second, 0));
  }
}

// A monster effect of either player's is negated and its card destroyed for 1000 Life Points, once
// per turn; a Spell is not answered.
TEST(Kozmo, TheNegatorAnswersMonsterEffects) {
  Board board;
  Card negator = board.Place(me, LOCATION_MZONE, kNegator);
  Card spell = board.PlaceQuick(opponent, TYPE_SPELL);
  board.Activate(spell).NeverOffering(negator).Resolve();
  Card quick = board.PlaceQuick(opponent, TYPE_MONSTER);
  board.Activate(quick).Respond(negator, 1).Resolve();
  EXPECT_TRUE(quick.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(Duel::GetLP(me), 7000);
  EXPECT_EQ(Duel::GetLP(opponent), 8000);
  Card again = board.PlaceQuick(me, TYPE_MONSTER);
  board.Activate(again).NeverOffering(negator).Resolve();

  Board other;
  Card mine = other.Place(me, LOCATION_MZONE, kNegator);
  Card own = other.PlaceQuick(me, TYPE_MONSTER);
  other.Activate(own).Respond(mine, 1).Resolve();
  EXPECT_TRUE(own.IsLocation(LOCATION_GRAVE));
}

TEST(Kozmo, TheReviverRaisesAKozmoPsychicForLifePoints) {
  Board board;
  Card reviver = board.Place(me, LOCATION_MZONE, kReviver);
  Card psychic = board.Place(me, LOCATION_GRAVE, Kozmo(5, RACE_PSYCHIC));
  board.Place(me, LOCATION_GRAVE, Kozmo(5, RACE_MACHINE));
  board.Place(me, LOCATION_GRAVE, {.race = RACE_PSYCHIC});
  board.Activate(reviver, 1).Offering({psychic}).Choose({psychic}).Resolve();
  EXPECT_TRUE(psychic.IsLocation(LOCATION_MZONE));
  EXPECT_EQ(Duel::GetLP(me), 7000);
  board.Place(me, LOCATION_GRAVE, Kozmo(5, RACE_PSYCHIC));
  EXPECT_FALSE(board.CanActivate(reviver, 1));
}

// The healer gains 1000 in its controller's Standby Phase only, and the opponent's effects cannot
// target it.
TEST(Kozmo, TheHealerGainsInItsOwnStandbyPhase) {
  Board board;
  Card healer = board.Place(me, LOCATION_MZONE, kHealer);
  Effect theirs = Effect::CreateEffect(board.Place(opponent, LOCATION_SZONE, {.type = TYPE_SPELL}));
  EXPECT_FALSE(healer.IsCanBeEffectTarget(theirs));
  Effect mine = Effect::CreateEffect(board.Place(me, LOCATION_SZONE, {.type = TYPE_SPELL}));
  EXPECT_TRUE(healer.IsCanBeEffectTarget(mine));
  board.EndTurn().Resolve();
  EXPECT_EQ(Duel::GetLP(me), 8000);
  board.EndTurn().Forced(healer).Resolve();
  EXPECT_EQ(Duel::GetLP(me), 9000);
}

// Destroyed by a card effect or by battle, each calls a Kozmo of its Level or lower from the Deck;
// sent to the Graveyard otherwise, or Tributed, it does not.
TEST(Kozmo, TheDestroyedCallAWeakerKozmoFromTheDeck) {
  for (auto [passcode, level] : {std::pair(kHealer, 6), {kTokenMaker, 5}}) {
    Board board;
    Card monster = board.Place(me, LOCATION_MZONE, passcode);
    Card wanted = board.Place(me, LOCATION_DECK, Kozmo(level));
    board.Place(me, LOCATION_DECK, Kozmo(level + 1));
    board.Place(me, LOCATION_DECK, {.level = level});
    board.Destroy(opponent, monster).Trigger(monster).Offering({wanted}).Choose({wanted}).Resolve();
    EXPECT_TRUE(monster.IsLocation(LOCATION_REMOVED)) << passcode;
    EXPECT_TRUE(wanted.IsLocation(LOCATION_MZONE));

    Card sent = board.Place(me, LOCATION_MZONE, passcode);
    board.SendToGrave(opponent, sent).NeverOffering(sent).Resolve();
    Card tributed = board.Place(me, LOCATION_MZONE, passcode);
    board.Tribute(me, tributed).NeverOffering(tributed).Resolve();
  }
}

// Destroyed by battle, each calls too.
TEST(Kozmo, TheDestroyedByBattleCall) {
  for (auto [passcode, level] : {std::pair(kHealer, 6), {kTokenMaker, 5}}) {
    Board board({.turn_player = opponent});
    Card monster = board.Place(me, LOCATION_MZONE, passcode);
    Card wanted = board.Place(me, LOCATION_DECK, Kozmo(level));
    Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
    board.Attack(attacker, monster).By(me).Trigger(monster).Choose({wanted}).Resolve();
    EXPECT_TRUE(wanted.IsLocation(LOCATION_MZONE)) << passcode;
  }
}

// Destroyed by an effect in the Damage Step, only the healer may call there.
TEST(Kozmo, OnlyTheHealerCallsWhenAnEffectDestroysItInTheDamageStep) {
  for (auto [passcode, level, calls] : {std::tuple(kHealer, 6, true), {kTokenMaker, 5, false}}) {
    Board board;
    Card monster = board.Place(me, LOCATION_MZONE, passcode);
    Card wanted = board.Place(me, LOCATION_DECK, Kozmo(level));
    Card target = board.Place(opponent, LOCATION_MZONE, {.attack = 0});
    Card quick = board.PlaceQuick(
        me, TYPE_TRAP, {.property = EFFECT_FLAG_DAMAGE_STEP, .operation = [monster](const Call&) {
                          Duel::Destroy(monster, REASON_EFFECT);
                        }});
    Play play =
        board.Attack(monster, target).RespondWhen([] { return Duel::IsDamageStep(); }, quick);
    (calls ? play.Trigger(monster).Choose({wanted}) : play.NeverOffering(monster)).Resolve();
    EXPECT_TRUE(monster.IsLocation(calls ? LOCATION_REMOVED : LOCATION_GRAVE)) << passcode;
    EXPECT_EQ(wanted.IsLocation(LOCATION_MZONE), calls);
  }
}

// The token comes in either player's Standby Phase, once each turn.
TEST(Kozmo, TheTokenMakerMakesATokenInEveryStandbyPhase) {
  Board board;
  Card maker = board.Place(me, LOCATION_MZONE, kTokenMaker);
  board.EndTurn().By(me).Trigger(maker).NoLongerOffering(maker).Resolve();
  Group tokens = Duel::GetMatchingGroup(
      Own(me, LOCATION_MZONE).Where([](Card c) { return c.IsCode(kToken); }));
  ASSERT_EQ(tokens.size(), 1u);
  Card token = tokens.GetFirst();
  EXPECT_EQ(token.GetAttack(), 2000);
  EXPECT_EQ(token.GetDefense(), 2400);
  EXPECT_EQ(token.GetLevel(), 6);
  EXPECT_TRUE(token.IsRace(RACE_MACHINE) && token.IsAttribute(ATTRIBUTE_DARK));
  board.EndTurn().Decline(maker).Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_MZONE), 2);
}

TEST(Kozmo, TheTokenMakerDeclaresItsTokenOfNoPlayer) {
  Board board;
  Card maker = board.Place(opponent, LOCATION_MZONE, kTokenMaker);
  board.EndTurn()
      .Trigger(maker)
      .Inspect([] { ExpectDeclaredTokens(1, 1, PLAYER_0, PLAYER_0); })
      .Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(opponent, LOCATION_MZONE), 2);
}

// The token is asked for as what it is: a lock on all but such a monster lets it come, and one on
// just such a monster keeps it back.
TEST(Kozmo, TheTokenIsAskedForAsALevelSixDarkMachine) {
  auto is_token = [](Effect, Card c) {
    return c.IsRace(RACE_MACHINE) && c.IsAttribute(ATTRIBUTE_DARK) && c.IsLevel(6) &&
           c.IsAttack(2000) && c.IsDefense(2400);
  };
  for (bool others_locked : {true, false}) {
    Board board;
    Card maker = board.Place(me, LOCATION_MZONE, kTokenMaker);
    Effect lock = board.Affect(me, EFFECT_CANNOT_SPECIAL_SUMMON);
    if (others_locked) {
      lock.SetTarget([is_token](Effect e, Card c) { return !is_token(e, c); });
      board.EndTurn().By(me).Trigger(maker).Resolve();
    } else {
      lock.SetTarget(is_token);
      board.EndTurn().NeverOffering(maker).Resolve();
    }
    EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_MZONE), others_locked ? 2 : 1);
  }
}

// A monster that my Kozmo destroys by battle goes into the Deck; one destroyed by another monster,
// or by the opponent's Kozmo, goes to the Graveyard.
TEST(Kozmo, TheShufflerSendsKozmoVictimsIntoTheDeck) {
  Board board;
  board.Place(me, LOCATION_SZONE, kShuffler, {.position = POS_FACEUP});
  Card kozmo = board.Place(me, LOCATION_MZONE, Kozmo(4, RACE_MACHINE, 2000));
  Card plain = board.Place(me, LOCATION_MZONE, {.attack = 2000});
  Card first = board.Place(opponent, LOCATION_MZONE, {.attack = 500});
  Card second = board.Place(opponent, LOCATION_MZONE, {.attack = 500});
  board.Attack(kozmo, first).Resolve();
  EXPECT_TRUE(first.IsLocation(LOCATION_DECK));
  board.Attack(plain, second).Resolve();
  EXPECT_TRUE(second.IsLocation(LOCATION_GRAVE));

  Board theirs({.turn_player = opponent});
  theirs.Place(me, LOCATION_SZONE, kShuffler, {.position = POS_FACEUP});
  Card attacker = theirs.Place(opponent, LOCATION_MZONE, Kozmo(4, RACE_MACHINE, 2000));
  Card victim = theirs.Place(me, LOCATION_MZONE, {.attack = 500});
  theirs.Attack(attacker, victim).Resolve();
  EXPECT_TRUE(victim.IsLocation(LOCATION_GRAVE));
}

// Banished from the Graveyard, it turns the first battle damage of the turn that a Kozmo of mine
// takes part in into a gain; other damage stays damage, and a second copy adds no second reversal.
TEST(Kozmo, TheShufflerReversesTheFirstKozmoBattleDamage) {
  Board board;
  Card first = board.Place(me, LOCATION_GRAVE, kShuffler);
  Card second = board.Place(me, LOCATION_GRAVE, kShuffler);
  board.Activate(first).Resolve();
  board.Activate(second).Resolve();
  EXPECT_TRUE(first.IsLocation(LOCATION_REMOVED));
  Card plain = board.Place(me, LOCATION_MZONE, {.attack = 500});
  Card kozmo = board.Place(me, LOCATION_MZONE, Kozmo(4, RACE_MACHINE, 500));
  Card again = board.Place(me, LOCATION_MZONE, Kozmo(4, RACE_MACHINE, 500));
  Card wall = board.Place(opponent, LOCATION_MZONE, {.attack = 1500, .defense = 1500},
                          {.position = POS_FACEUP_DEFENSE});
  board.Do(opponent, [](const Call&) { Duel::Damage(me, 300, REASON_EFFECT); }).Resolve();
  EXPECT_EQ(Duel::GetLP(me), 7700);
  board.Attack(plain, wall).Resolve();
  EXPECT_EQ(Duel::GetLP(me), 6700);
  board.Attack(kozmo, wall).Resolve();
  EXPECT_EQ(Duel::GetLP(me), 7700);
  board.Attack(again, wall).Resolve();
  EXPECT_EQ(Duel::GetLP(me), 6700);
  board.EndTurn().Resolve();
  EXPECT_FALSE(Duel::IsPlayerAffectedByEffect(me, EFFECT_REVERSE_DAMAGE));
}

// The summons from the hand and from the Deck are declared as 1 card from there, for no player.
TEST(Kozmo, TheSummonsFromTheHandAndTheDeckAreDeclared) {
  auto from = [](Location places) {
    return [places] { ExpectDeclaredFrom(1, CATEGORY_SPECIAL_SUMMON, 1, PLAYER_0, places); };
  };
  for (auto [passcode, level] : {std::pair(kNegator, 6), {kReviver, 4}}) {
    Board board;
    Card monster = board.Place(me, LOCATION_MZONE, passcode);
    Card wanted = board.Place(me, LOCATION_HAND, Kozmo(level));
    board.Activate(monster, 0).Inspect(from(LOCATION_HAND)).Resolve();
    EXPECT_TRUE(wanted.IsLocation(LOCATION_MZONE)) << passcode;
  }
  for (auto [passcode, level] : {std::pair(kHealer, 6), {kTokenMaker, 5}}) {
    Board board;
    Card monster = board.Place(me, LOCATION_MZONE, passcode);
    Card wanted = board.Place(me, LOCATION_DECK, Kozmo(level));
    board.Destroy(opponent, monster).Trigger(monster).Inspect(from(LOCATION_DECK)).Resolve();
    EXPECT_TRUE(wanted.IsLocation(LOCATION_MZONE)) << passcode;
  }
}

// The reviver's targeted revival declares its target; the healer's gain is declared for the player
// that it aims at.
TEST(Kozmo, TheRevivalAndTheGainAreDeclared) {
  Board board;
  Card reviver = board.Place(me, LOCATION_MZONE, kReviver);
  Card psychic = board.Place(me, LOCATION_GRAVE, Kozmo(5, RACE_PSYCHIC));
  board.Activate(reviver, 1)
      .Inspect([psychic] { ExpectDeclared(1, CATEGORY_SPECIAL_SUMMON, psychic, PLAYER_0); })
      .Resolve();
  EXPECT_TRUE(psychic.IsLocation(LOCATION_MZONE));

  Board healing({.turn_player = opponent});
  Card healer = healing.Place(me, LOCATION_MZONE, kHealer);
  healing.EndTurn()
      .Forced(healer)
      .Inspect([] {
        std::optional<OperationInfo> info = Duel::GetOperationInfo(1, CATEGORY_RECOVER);
        ASSERT_TRUE(info.has_value());
        EXPECT_EQ(std::tuple(info->count, info->player, info->param), std::tuple(0, me, 1000));
        EXPECT_EQ(Duel::GetChainInfo(1).target_player, me);
      })
      .Resolve();
  EXPECT_EQ(Duel::GetLP(me), 9000);
}

}  // namespace
