/*
 * Tests five cards that summon Tokens: when each may be activated, how many Tokens arrive, what
 * values they carry and what they forbid while they stay. Much of it is zone arithmetic on the
 * five Main Monster Zones, so the setups fill an exact number of them before activating. Tokens
 * reads the outcome from the field, and LockTokens bans Tokens by their properties, to find out
 * which properties a card asks about. Many tests begin in the opponent's turn, so that an opposing
 * attacker's choice of targets can be read.
 */
#include "board.h"

namespace {

constexpr Passcode kHerd = 11050415, kMirror = 15629801, kHippos = 18027138, kSwarm = 22493811,
                   kUpkeep = 24874630;
constexpr Passcode kLeader = 41440148;

constexpr Plain kFusion = {.type = TYPE_FUSION | TYPE_EFFECT, .level = 6};
constexpr Plain kInsect = {.race = RACE_INSECT};

// Searches the field anew at each call and goes by controller, so a Token that changes sides is
// counted for its new controller.
Group Tokens(Player player) {
  return Duel::GetMatchingGroup(
      Own(player, LOCATION_MZONE).Where([](Card c) { return c.IsType(TYPE_TOKEN); }));
}

// Forbids the player's Special Summons of Tokens that have, or that lack, all of these properties.
void LockTokens(Board& board, const MonsterData& t, bool those_alike) {
  // The opponent owns the source, so Side::Opponent in the effect below means me, the player whose
  // Tokens are to be banned.
  Card source = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS},
                            {.position = POS_FACEUP});
  // The lambda copies t and those_alike because the registered effect is consulted long after this
  // function has returned.
  PlayerEffect(source, LOCATION_SZONE, EFFECT_CANNOT_SPECIAL_SUMMON, Side::Opponent)
      .SetTarget([t, those_alike](Effect, Card m) {
        // Monsters other than Tokens pass under either lock, so kLeader can still be summoned
        // where kHerd is tested.
        if (!m.IsType(TYPE_TOKEN)) return false;
        bool alike = m.IsLevel(t.level) && m.IsRace(t.race) && m.IsAttribute(t.attribute) &&
                     m.GetAttack() == t.attack && m.GetDefense() == t.defense;
        // True forbids the summon. With those_alike set, a Token matching in all five values is
        // banned; without it, a Token differing in at least one is. A card that asks with the
        // right values is therefore stopped by the first lock and let through by the second, and
        // one wrong value turns both results around.
        return alike == those_alike;
      })
      .Register();
}

TEST(TokenSpells, ThePermissionIsAskedForTheTokensOwnProperties) {
  // Attack and defense keep their defaults, and LockTokens compares those as well.
  constexpr MonsterData kBeast = {.level = 1, .race = RACE_BEAST, .attribute = ATTRIBUTE_EARTH};
  struct Case {
    Passcode code;
    MonsterData token;
  };
  for (const Case& c : {Case{kHippos, kBeast},
                        {kSwarm,
                         {.attack = 500,
                         .defense = 1200,
                         .level = 4,
                         .race = RACE_INSECT,
                         .attribute = ATTRIBUTE_EARTH}},
                        {kUpkeep, {.level = 1, .race = RACE_FIEND, .attribute = ATTRIBUTE_DARK}}}) {
    for (bool alike : {true, false}) {
      SCOPED_TRACE(testing::Message() << c.code << (alike ? " alike" : " unlike"));
      Board board;
      Card card = board.Place(me, c.code == kHippos ? LOCATION_SZONE : LOCATION_HAND, c.code);
      // The Tribute that kSwarm needs. For the other two cards it just takes one zone, and the
      // four left are enough for the three Tokens of kHippos.
      board.Place(me, LOCATION_MZONE, kInsect);
      LockTokens(board, c.token, alike);
      EXPECT_EQ(board.CanActivate(card), !alike);
    }
  }
  for (bool alike : {true, false}) {
    Board board;
    Card trap = board.Place(me, LOCATION_SZONE, kHerd);
    board.Place(me, LOCATION_HAND, kLeader);
    LockTokens(board, kBeast, alike);
    Play play = board.Activate(trap);
    (alike ? play : play.Yes()).Resolve();
    // The ban does not stop kHerd from being activated, since the leader can come without Tokens;
    // with matching Tokens banned, the question is not even asked. Otherwise the leader takes one
    // of five zones and four Tokens fill the rest.
    EXPECT_EQ(Tokens(me).size(), alike ? 0 : 4);
  }
}

TEST(TokenSpells, TheLeaderComesThenATokenForEachFreeZone) {
  Board board({.turn_player = opponent});
  Card trap = board.Place(me, LOCATION_SZONE, kHerd);
  // Takes one zone; the leader takes another, which leaves three of the five for Tokens.
  board.Place(me, LOCATION_MZONE);
  Card leader = board.Place(me, LOCATION_DECK, kLeader);
  Card fusion = board.Place(me, LOCATION_EXTRA, kFusion);
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  board.Activate(trap).Yes().Resolve();
  EXPECT_TRUE(leader.IsLocation(LOCATION_MZONE));
  Group tokens = Tokens(me);
  ASSERT_EQ(tokens.size(), 3);
  std::vector<Passcode> codes;
  for (Card token : tokens) {
    // The three Tokens have different original codes but all answer to TOKEN_HIPPO. The codes are
    // sorted below so that the order of the group does not matter.
    codes.push_back(token.GetOriginalCode());
    EXPECT_TRUE(token.IsCode(TOKEN_HIPPO));
    EXPECT_FALSE(token.IsReleasable());
  }
  std::sort(codes.begin(), codes.end());
  EXPECT_EQ(codes, (std::vector<Passcode>{kHerd + 1, kHerd + 2, kHerd + 3}));
  EXPECT_FALSE(Duel::IsPlayerCanSpecialSummon(me, fusion));
  // Equal demands exactly the Tokens: neither the leader nor the monster placed at the start may
  // be attacked.
  EXPECT_TRUE(attacker.GetAttackableTarget().monsters.Equal(tokens));
  Duel::GetControl(tokens[0], opponent);
  EXPECT_FALSE(Duel::IsPlayerCanSpecialSummon(me, fusion));  // whoever controls it
  EXPECT_TRUE(
      Duel::IsPlayerCanSpecialSummon(opponent, board.Place(opponent, LOCATION_EXTRA, kFusion)));
}

TEST(TokenSpells, TheLeaderStaysWhenTheTokensAreDeclined) {
  Board board({.turn_player = opponent});
  Card trap = board.Place(me, LOCATION_SZONE, kHerd);
  Card leader = board.Place(me, LOCATION_GRAVE, kLeader);
  Card attacker = board.Place(opponent, LOCATION_MZONE);
  board.Activate(trap).No().Resolve();
  EXPECT_TRUE(leader.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(Tokens(me).empty());
  EXPECT_TRUE(attacker.GetAttackableTarget().monsters.IsContains(leader));
}

TEST(TokenSpells, YouChooseWhichLeaderComes) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kHerd);
  Card held = board.Place(me, LOCATION_HAND, kLeader);
  Card buried = board.Place(me, LOCATION_GRAVE, kLeader);
  board.Activate(trap).Choose({buried}).No().Resolve();
  EXPECT_TRUE(buried.IsLocation(LOCATION_MZONE) && held.IsLocation(LOCATION_HAND));
}

TEST(TokenSpells, OneAtATimeTheLeaderGetsATokenOnlyInTheLastZone) {
  for (int others : {2, 3}) {
    SCOPED_TRACE(others);
    Board board;
    board.Affect(me, CARD_BLUEEYES_SPIRIT);
    Card trap = board.Place(me, LOCATION_SZONE, kHerd);
    // The effect set above bars summoning several monsters at once. With 2 others, the leader
    // leaves two zones free, which would take two Tokens together, so none is offered. With 3
    // others one zone is left, and a single Token is allowed.
    board.Fill(me, LOCATION_MZONE, others);
    board.Place(me, LOCATION_HAND, kLeader);
    Play play = board.Activate(trap);
    (others == 3 ? play.Yes() : play).Resolve();
    EXPECT_EQ(Tokens(me).size(), others == 3 ? 1 : 0);
  }
}

TEST(TokenSpells, ThreeHipposNeedThreeZonesAndManySummonsAtOnce) {
  for (int others : {2, 3}) {
    Board board;
    Card trap = board.Place(me, LOCATION_SZONE, kHippos);
    board.Fill(me, LOCATION_MZONE, others);
    EXPECT_EQ(board.CanActivate(trap), others == 2);
    board.Affect(me, CARD_BLUEEYES_SPIRIT);
    // Even with three zones free the trap is refused, because its three Tokens would have to
    // arrive together.
    EXPECT_FALSE(board.CanActivate(trap));
  }
}

TEST(TokenSpells, TheHipposCannotBeTributedAndLockTheExtraDeck) {
  Board board({.turn_player = opponent});
  Card trap = board.Place(me, LOCATION_SZONE, kHippos);
  Card fusion = board.Place(me, LOCATION_EXTRA, kFusion);
  Card mine = board.Place(me, LOCATION_MZONE);
  Card attacker = board.Place(opponent, LOCATION_MZONE);
  board.Activate(trap).Resolve();
  Group tokens = Tokens(me);
  ASSERT_EQ(tokens.size(), 3);
  for (Card token : tokens) EXPECT_TRUE(token.IsCode(TOKEN_HIPPO));
  EXPECT_FALSE(
      Duel::CheckReleaseGroup(me, {.filter = [](Card c) { return c.IsType(TYPE_TOKEN); }}));
  EXPECT_FALSE(Duel::IsPlayerCanSpecialSummon(me, fusion));
  EXPECT_FALSE(attacker.GetAttackableTarget().monsters.IsContains(mine));
  board.EndTurn().Resolve();
  Card high = board.Place(me, LOCATION_HAND, {.level = 7});  // two Tributes
  // It is now me's turn with four monsters on the field, but the three Tokens cannot be Tributed,
  // so only one Tribute is available.
  EXPECT_FALSE(board.CanSummon(high));
  EXPECT_FALSE(Duel::IsPlayerCanSpecialSummon(me, fusion));
}

TEST(TokenSpells, AZoneFilledBeforehandLeavesOnlyTheAttackLock) {
  Board board({.turn_player = opponent});
  Card trap = board.Place(me, LOCATION_SZONE, kHippos);
  board.Fill(me, LOCATION_MZONE, 2);
  Card late = board.Place(me, LOCATION_HAND);
  Card attacker = board.Place(opponent, LOCATION_MZONE);
  // Three zones are free at activation and two at resolution. That is too few for three Tokens, so
  // none comes, yet the attack lock still applies.
  board.Activate(trap).Meanwhile([&] { Duel::SpecialSummon(late, me); }).Resolve();
  EXPECT_TRUE(Tokens(me).empty());
  EXPECT_TRUE(attacker.GetAttackableTarget().monsters.empty());
}

TEST(TokenSpells, TheMirrorTokenCopiesTheSynchrosCurrentValuesAndDealsNoBattleDamage) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kMirror);
  board.Place(me, LOCATION_MZONE);
  EXPECT_FALSE(board.CanActivate(spell));
  Card synchro = board.Place(me, LOCATION_MZONE,
                             {.type = TYPE_SYNCHRO | TYPE_EFFECT,
                              .attribute = ATTRIBUTE_WIND,
                              .race = RACE_DRAGON,
                              .level = 7,
                              .attack = 2000,
                              .defense = 1500});
  // Raises the Synchro from 2000 to 2500 before the spell is played: the Token must take the
  // current value as its base attack. The second raise, after the Token exists, must not reach it.
  synchro.UpdateAttack(500);
  board.Activate(spell).Resolve();
  ASSERT_EQ(Tokens(me).size(), 1);
  Card token = Tokens(me).GetFirst();
  EXPECT_EQ(token.GetOwner(), me);
  EXPECT_EQ(token.GetBaseAttack(), 2500);
  EXPECT_EQ(token.GetBaseDefense(), 1500);
  EXPECT_EQ(token.GetLevel(), 7);
  EXPECT_EQ(token.GetRace(), RACE_DRAGON);
  EXPECT_EQ(token.GetAttribute(), ATTRIBUTE_WIND);
  synchro.UpdateAttack(500);
  EXPECT_EQ(token.GetAttack(), 2500);
  // The Token loses this battle by 500, damage that would normally come off me's Life Points.
  Card stronger = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  board.Attack(token, stronger).Resolve();
  EXPECT_EQ(Duel::GetLP(me), 8000);
  EXPECT_EQ(Duel::GetLP(opponent), 8000);
}

TEST(TokenSpells, TheMirrorNeedsAFaceUpSynchroOfYoursStillThereAtResolution) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kMirror);
  board.Place(opponent, LOCATION_MZONE, {.type = TYPE_SYNCHRO | TYPE_EFFECT});
  Card synchro = board.Place(me, LOCATION_MZONE, {.type = TYPE_SYNCHRO | TYPE_EFFECT},
                             {.position = POS_FACEDOWN_DEFENSE});
  EXPECT_FALSE(board.CanActivate(spell));
  Duel::ChangePosition(synchro, POS_FACEUP_ATTACK);
  board.Activate(spell)
      .Meanwhile([&] { Duel::ChangePosition(synchro, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  EXPECT_TRUE(Tokens(me).empty());
}

TEST(TokenSpells, TheSwarmsTributeMustFreeAZoneWhenOneOrNoneIsFree) {
  struct Case {
    int plain;
    Location insect_at;
    bool offered;
  };
  // The two Tokens need two Main Monster Zones once the Tribute has left. Three plain monsters and
  // an Insect beside them leave one free, and the Tribute makes it two. With four plain, an Insect
  // in the fifth zone frees just one, and an Insect in the Extra Monster Zone frees none beyond
  // the one already open.
  for (const Case& c : {Case{2, LOCATION_MZONE, true},
                        {3, LOCATION_MZONE, true},
                        {4, LOCATION_MZONE, false},
                        {4, LOCATION_EMZONE, false},
                        {3, LOCATION_EMZONE, true}}) {
    // Puts the case into one number: 41 is four plain monsters with the Insect in the Extra
    // Monster Zone.
    SCOPED_TRACE(c.plain * 10 + (c.insect_at == LOCATION_EMZONE));
    Board board;
    Card spell = board.Place(me, LOCATION_HAND, kSwarm);
    board.Fill(me, LOCATION_MZONE, c.plain);
    board.Place(me, c.insect_at, kInsect);
    EXPECT_EQ(board.CanActivate(spell), c.offered);
  }
}

TEST(TokenSpells, WithOneZoneFreeOnlyTheInsectInAMainZoneIsOffered) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kSwarm);
  board.Fill(me, LOCATION_MZONE, 3);
  Card main = board.Place(me, LOCATION_MZONE, kInsect);
  Card extra = board.Place(me, LOCATION_EMZONE, kInsect);
  // One Main Monster Zone is free, so Tributing the other Insect would leave a single zone for two
  // Tokens; it must not be offered.
  board.Activate(spell).Offering({main}).Choose(main).Resolve();
  EXPECT_TRUE(main.IsLocation(LOCATION_GRAVE));
  // A card in the Extra Monster Zone also answers to LOCATION_MZONE.
  EXPECT_TRUE(extra.IsLocation(LOCATION_MZONE));
  EXPECT_EQ(Tokens(me).size(), 2);
}

TEST(TokenSpells, TheSwarmsTokensCanBeTributedButNotForATributeSummon) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kSwarm);
  board.Place(me, LOCATION_MZONE, {.race = RACE_WARRIOR});  // not an Insect
  EXPECT_FALSE(board.CanActivate(spell));
  Card insect = board.Place(me, LOCATION_MZONE, kInsect);
  board.Activate(spell).Choose(insect).Resolve();
  EXPECT_TRUE(insect.IsLocation(LOCATION_GRAVE));
  Group tokens = Tokens(me);
  ASSERT_EQ(tokens.size(), 2);
  EXPECT_EQ(tokens[0].GetAttack(), 500);
  EXPECT_EQ(tokens[0].GetDefense(), 1200);
  board.Place(me, LOCATION_HAND, {.level = 7});  // the Warrior and a Token
  // The spell has left the hand, so index 0 is the Level 7 monster. The Warrior and a Token would
  // cover its two Tributes if Tokens were allowed for that.
  EXPECT_FALSE(board.CanSummon(Duel::GetFieldCard(me, LOCATION_HAND, 0)));
  EXPECT_TRUE(tokens[0].IsReleasable());
}

TEST(TokenSpells, TheUpkeepTokenIsPaidForInItsControllersStandbyPhase) {
  for (bool pay : {true, false}) {
    SCOPED_TRACE(pay);
    Board board;
    Card spell = board.Place(me, LOCATION_HAND, kUpkeep);
    board.Activate(spell).Resolve();
    Card token = Tokens(me).GetFirst();
    ASSERT_TRUE(token);
    EXPECT_FALSE(board.CanAttack(token));
    board.ToMainPhase2().Resolve();
    board.EndTurn().Resolve();  // the opponent's Standby Phase asks nothing
    EXPECT_EQ(Duel::GetLP(me), 8000);
    // The second turn change brings me's own Standby Phase, where the question comes: paying 1000
    // keeps the Token, declining loses it.
    Play play = board.EndTurn().By(me);
    (pay ? play.Yes() : play.No()).Resolve();
    EXPECT_EQ(Duel::GetLP(me), pay ? 7000 : 8000);
    EXPECT_EQ(token.IsLocation(LOCATION_MZONE), pay);
  }
}

TEST(TokenSpells, TheUpkeepTokenSendsItsControllersBattleDamageToTheOpponent) {
  Board board;
  board.Activate(board.Place(me, LOCATION_HAND, kUpkeep)).Resolve();
  Card token = Tokens(me).GetFirst();
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 1200});
  board.EndTurn().Resolve();
  board.Attack(attacker, token).Resolve();
  EXPECT_EQ(Duel::GetLP(me), 8000);
  // The whole 1200 lands on the opponent, 8000 less 1200, so the Token brought no attack of its
  // own to the battle.
  EXPECT_EQ(Duel::GetLP(opponent), 6800);
}

}  // namespace
