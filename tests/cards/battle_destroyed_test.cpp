/*
 * Checks what cards do when they are destroyed by battle or, for some, destroyed by an effect or
 * left standing on the field. Most tests build a Defeat, in which my card lies in Defense Position
 * before a 3000 ATK attacker; they add wanted cards, decoys or restrictions, call Lose for a Play,
 * script the answers on it and call Resolve. Decoys that miss a condition show where a filter
 * ends, and Meanwhile callbacks change the board between activation and resolution. The outcome is
 * then read from the cards and from the duel's static calls.
 */
#include "board.h"

namespace {

// Plain describes what a card is, Lying how it lies on the field; Place takes the two as separate
// arguments.
constexpr Plain kSpell = {.type = TYPE_SPELL};
constexpr Lying kSet = {.position = POS_FACEDOWN_DEFENSE};
constexpr Lying kDefending = {.position = POS_FACEUP_DEFENSE};

// In the opponent's turn, their stronger monster faces mine, which is in Defense Position.
struct Defeat : Board {
  explicit Defeat(Passcode code)
      : Board({.turn_player = opponent}),
        card(Place(me, LOCATION_MZONE, code, kDefending)),
        foe(Place(opponent, LOCATION_MZONE, {.attack = 3000})) {}

  Play Lose() { return Attack(foe, card); }
  // Must be called before the attack resolves. The card then goes to the banished cards instead of
  // the Graveyard, which separates effects that need it in the Graveyard from those that do not.
  void BanishTheLoser() { Affect(card, EFFECT_LEAVE_FIELD_REDIRECT, LOCATION_REMOVED); }
  Group Copies(int count) {
    Group copies;
    while (copies.size() < count) copies.AddCard(Place(me, LOCATION_DECK, card.GetCode()));
    return copies;
  }
  // Takes the zone that the loser left, and the others.
  void FillMyZones() {
    // The range is evaluated once, so the number of free zones is taken before the first summon
    // and does not shrink as the loop fills them. Called from a Meanwhile callback, after the
    // loser has left, it counts the loser's zone as free too.
    for (Card monster : Fill(me, LOCATION_HAND, Duel::GetLocationCount(me, LOCATION_MZONE))) {
      Duel::SpecialSummon(monster, me);
    }
  }

  // Takes the loser away and puts it back, as a new card that the trigger no longer knows.
  void Recycle() {
    // Both moves are needed: the card ends where it was, in the Graveyard, so a check of the
    // location alone could not tell the difference.
    Duel::Remove(card, POS_FACEUP, REASON_EFFECT);
    Duel::SendtoGrave(card, REASON_EFFECT);
  }

  Card card, foe;
};

int CountIn(Location location, const Group& cards) {
  return cards.FilterCount([location](Card c) { return c.IsLocation(location); });
}

TEST(BattleDestroyed, RecruitersFetchOnlyTheirKindAndOnlyFromTheGraveyard) {
  struct Case {
    Passcode code;
    Location to;
    Plain wanted;
    std::vector<Plain> others;
    int cost = 0;
  };
  // Decoys miss narrowly: 1600 DEF against a wanted 1500, a Level 3 monster without the race, 100
  // and 300 DEF on either side of an exact 200.
  const Case cases[] = {
      {24218047,
       LOCATION_MZONE,
       {.race = RACE_WYRM, .defense = 1500},
       {{}, {.race = RACE_WYRM, .defense = 1600}}},
      {20797524, LOCATION_MZONE, {.code = 83392426}, {{}}},
      {135598,
       LOCATION_HAND,
       {.race = RACE_BEAST, .level = 3},
       {{.level = 3}, {.race = RACE_BEAST}}},
      {14472500,
       LOCATION_HAND,
       {.race = RACE_INSECT, .attack = 1500},
       {{}, {.race = RACE_INSECT, .attack = 1600}}},
      {22171591, LOCATION_HAND, {.race = RACE_PSYCHIC}, {{}}, 800},
      {28332833, LOCATION_HAND, {.defense = 200}, {{.defense = 100}, {.defense = 300}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    for (bool banished : {false, true}) {
      Defeat duel(c.code);
      for (const Plain& other : c.others) duel.Place(me, LOCATION_DECK, other);
      Card wanted = duel.Place(me, LOCATION_DECK, c.wanted);
      if (banished) {
        duel.BanishTheLoser();
        duel.Lose().NeverOffering(duel.card).Resolve();
        continue;
      }
      duel.Lose().Trigger(duel.card).Resolve();
      EXPECT_EQ(wanted.GetLocation(), c.to);
      // A card added to the hand must be shown; one that is summoned is visible anyway.
      EXPECT_TRUE(wanted.IsOnField() || duel.WasShown(wanted));
      EXPECT_EQ(Duel::GetLP(me), 8000 - c.cost);
    }
    Defeat nothing_to_fetch(c.code);
    nothing_to_fetch.Lose().NeverOffering(nothing_to_fetch.card).Resolve();
  }
}

TEST(BattleDestroyed, ARecruitComesFromTheHandWhileThereIsRoom) {
  for (bool crowded : {false, true}) {
    Defeat duel(20797524);
    Card recruit = duel.Place(me, LOCATION_HAND, 83392426);
    duel.Lose()
        .Trigger(duel.card)
        .Meanwhile([&] {
          if (crowded) duel.FillMyZones();
        })
        .Resolve();
    EXPECT_EQ(recruit.IsOnField(), !crowded);
  }
}

TEST(BattleDestroyed, CopiesComeTogetherUnlessSummonsAreLimitedToOne) {
  for (Passcode code : {22873798, 22567609}) {
    for (int count : {3, 1}) {
      Defeat duel(code);
      // Only my own free zones count: the opponent's are all taken.
      duel.Fill(opponent, LOCATION_MZONE, Duel::GetLocationCount(opponent, LOCATION_MZONE));
      // Two copies for a limit of one: it is the limit on me, not a shortage, that keeps the
      // second in the Deck.
      Group copies = duel.Copies(count == 1 ? 2 : count);
      if (count == 1) duel.Affect(me, CARD_BLUEEYES_SPIRIT);
      // One card offers an optional trigger; the other goes on the chain by itself and asks me yes
      // or no while resolving, hence two scripts.
      Play play = duel.Lose();
      (code == 22873798 ? play.Trigger(duel.card) : play.By(me).Yes()).ChooseAny(count).Resolve();
      EXPECT_EQ(CountIn(LOCATION_MZONE, copies), count);
      EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_MZONE), count);
      EXPECT_EQ(copies.Find(&Card::IsOnField).IsFacedown(), code == 22567609);
      EXPECT_EQ(Duel::GetLP(me), code == 22567609 ? 9000 : 8000);
    }
  }
}

TEST(BattleDestroyed, NoCopiesWithoutTheLifePointsOrWithoutRoom) {
  for (bool crowded : {false, true}) {
    Defeat duel(22567609);
    Group copies = duel.Copies(1);
    if (!crowded) duel.Affect(me, EFFECT_REVERSE_RECOVER, 1);
    duel.Lose()
        .Meanwhile([&] {
          if (crowded) duel.FillMyZones();
        })
        .Resolve();
    EXPECT_EQ(CountIn(LOCATION_DECK, copies), 1);
    EXPECT_EQ(Duel::GetLP(me), crowded ? 9000 : 7000);
  }
}

TEST(BattleDestroyed, ThreeCopiesGoToTheHandUnseen) {
  Defeat duel(10456559);
  Group copies = duel.Copies(3);
  duel.Lose().Trigger(duel.card).Choose(copies).Resolve();
  EXPECT_EQ(CountIn(LOCATION_HAND, copies), 3);
  EXPECT_FALSE(duel.WasShown(copies[0]));
}

TEST(BattleDestroyed, SomeDoNothingWhenLostUnderTheOpponentsControl) {
  for (Passcode code : {10456559, 24025620}) {
    Board board;
    Card stolen = board.Place(opponent, LOCATION_MZONE, code, {.owner = me});
    Card bystander = board.Place(opponent, LOCATION_MZONE);
    board.Place(me, LOCATION_DECK, code);
    board.Attack(board.Place(me, LOCATION_MZONE, {.attack = 3000}), stolen)
        .NeverOffering(stolen)
        .Resolve();
    EXPECT_EQ(bystander.GetAttack(), 1000);
  }
}

TEST(BattleDestroyed, TheTwoSearchesShareOneUse) {
  Defeat duel(23147658);
  duel.BanishTheLoser();
  Card second = duel.Place(me, LOCATION_HAND, 23147658);
  duel.Copies(1);
  Card spell = duel.Place(me, LOCATION_DECK, CARD_FOSSIL_FUSION);
  Card another = duel.Place(me, LOCATION_DECK, CARD_FOSSIL_FUSION);
  duel.Lose().Trigger(duel.card).Offering({spell, another}).Choose(spell).Resolve();
  EXPECT_TRUE(spell.IsLocation(LOCATION_HAND));
  // Destroyed by an effect in the same turn, this copy would use the other search, but the battle
  // has already spent the shared use.
  duel.Destroy(opponent, second).NeverOffering(second).Resolve();

  duel.EndTurn().Resolve();
  Card third = duel.Place(me, LOCATION_HAND, 23147658);
  Card last = duel.Place(me, LOCATION_DECK, CARD_FOSSIL_FUSION);
  duel.Destroy(opponent, third).Trigger(third).Choose(last).Resolve();
  EXPECT_TRUE(last.IsLocation(LOCATION_HAND));
}

TEST(BattleDestroyed, TheRockWearsDownInItsOwnEndPhases) {
  Board board;
  Card rock = board.Place(me, LOCATION_MZONE, 23147658);
  // The loss grows with my own End Phases alone: 600 after my turn, still 600 after the
  // opponent's, 1200 after my second.
  for (int loss : {600, 600, 1200}) {
    board.EndTurn().Resolve();
    EXPECT_EQ(rock.GetAttack(), rock.GetBaseAttack() - loss);
  }
}

// Turned face-down before its loss resolves, it loses nothing, and has lost nothing once flipped.
TEST(BattleDestroyed, TheRockTurnedFaceDownInTheEndPhaseKeepsItsAttack) {
  Board board;
  Card rock = board.Place(me, LOCATION_MZONE, 23147658);
  board.EndTurn().Meanwhile([&] { Duel::ChangePosition(rock, POS_FACEDOWN_DEFENSE); }).Resolve();
  // A loss wrongly applied while the card was face-down would show once it is face-up again.
  board.ChangePosition(me, rock, POS_FACEUP_ATTACK).Resolve();
  EXPECT_EQ(rock.GetAttack(), rock.GetBaseAttack());
}

TEST(BattleDestroyed, OnlyFaceupMonstersOfExactlyOneAttributeAreSpared) {
  for (auto [code, attribute] :
       {std::pair{12624008, ATTRIBUTE_LIGHT}, {13846680, ATTRIBUTE_FIRE}}) {
    Defeat duel(code);
    Card spared = duel.Place(opponent, LOCATION_MZONE, {.attribute = attribute});
    Card set = duel.Place(me, LOCATION_MZONE, {.attribute = attribute}, kSet);
    // Has the attribute, but a second one with it; exactly one is required, so this falls like the
    // face-down card.
    Card mixed = duel.Place(me, LOCATION_MZONE, {.attribute = attribute | ATTRIBUTE_DARK});
    duel.Lose().Resolve();
    EXPECT_TRUE(spared.IsOnField());
    EXPECT_EQ(CountIn(LOCATION_GRAVE, Group::FromCards({duel.foe, set, mixed})), 3);
  }
}

TEST(BattleDestroyed, BothPlayersTakeTheDamageAtOnce) {
  for (int lp : {500, 8000}) {
    Defeat duel(12694768);
    Duel::SetLP(me, lp);
    Duel::SetLP(opponent, lp);
    duel.Lose().Resolve();
    if (lp == 500) {
      // Both drop from 500 to 0 together, which is a draw. Were one player charged first, the
      // other would be declared the winner.
      EXPECT_EQ(duel.Winner(), PLAYER_NONE);
      continue;
    }
    EXPECT_EQ(Duel::GetLP(me), 7500);
    EXPECT_EQ(Duel::GetLP(opponent), 7500);
  }
}

TEST(BattleDestroyed, TwoWaterMonstersAreSentOrNoneEvenAfterABanishment) {
  for (int count : {1, 2, 3}) {
    Defeat duel(27655513);
    duel.BanishTheLoser();
    duel.Place(me, LOCATION_DECK);
    Group water = duel.Fill(me, LOCATION_DECK, count, {.attribute = ATTRIBUTE_WATER});
    Play play = duel.Lose();
    // With a third to spare, I choose which two.
    (count == 3 ? play.By(me).Choose({water[0], water[2]}) : play).Resolve();
    // All or nothing: with a single WATER monster none is sent, with two both are, with three just
    // the chosen pair.
    EXPECT_EQ(CountIn(LOCATION_GRAVE, water), count == 1 ? 0 : 2);
    if (count == 3) {
      EXPECT_TRUE(water[1].IsLocation(LOCATION_DECK));
    }
  }
}

TEST(BattleDestroyed, TheDieNamesTheLevelOfTheFairy) {
  // Roll 6 appears twice, to reach Level 6 and Level 8; roll 2 matches no Fairy, so the expected
  // sum of Levels is 0 and nobody is asked.
  for (auto [roll, level] : {std::pair{3, 3}, {6, 6}, {6, 8}, {2, 0}}) {
    Defeat duel(16135253);
    Group fairies;
    for (int each : {3, 5, 6, 8})
      fairies.AddCard(duel.Place(me, LOCATION_GRAVE, {.race = RACE_FAIRY, .level = each}));
    duel.Place(me, LOCATION_GRAVE, {.level = 3});
    duel.Rig({roll});
    Play play = duel.Lose();
    Card six = fairies[2], eight = fairies[3];
    if (roll == 6) {
      // A 6 takes any Fairy of Level 6 or higher.
      play.By(me).Yes().Offering({six, eight}).Choose(level == 6 ? six : eight).Resolve();
    } else {
      (level ? play.By(me).Yes() : play).Resolve();
    }
    EXPECT_EQ(fairies.Filter(&Card::IsOnField).GetSum(&Card::GetLevel), level);
  }
}

TEST(BattleDestroyed, WithoutRoomNoDieIsRolled) {
  for (bool crowded : {false, true}) {
    Defeat duel(16135253);
    Card fairy = duel.Place(me, LOCATION_GRAVE, {.race = RACE_FAIRY, .level = 3});
    // The die is fixed to show 3, then 4. If the card rolled, the later toss yields 4; if it did
    // not, the 3 is still waiting.
    duel.Rig({3, 4});
    Play play = duel.Lose().Meanwhile([&] {
      if (crowded) duel.FillMyZones();
    });
    (crowded ? play : play.By(me).Yes()).Resolve();
    EXPECT_EQ(fairy.IsOnField(), !crowded);
    // The next roll shows whether the card used the first.
    int next = 0;
    duel.Do(me, [&](const Call&) { next = Duel::TossDice(me, 1)[0]; }).Resolve();
    EXPECT_EQ(next, crowded ? 3 : 4);
  }
}

TEST(BattleDestroyed, TwoSetCardsAreLockedWhileItStaysInTheGraveyard) {
  Defeat duel(18489208);
  Card first = duel.PlaceQuick(opponent), second = duel.PlaceQuick(opponent),
       free = duel.PlaceQuick(opponent);
  duel.Lose().By(me).Choose({first, second}).Resolve();
  EXPECT_FALSE(duel.CanActivate(first));
  EXPECT_FALSE(duel.CanActivate(second));
  EXPECT_TRUE(duel.CanActivate(free));
  duel.Do(opponent, [&](const Call&) { Duel::Remove(duel.card, POS_FACEUP, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(duel.CanActivate(first));

  Defeat recycled(18489208);
  Card trap = recycled.PlaceQuick(opponent), other = recycled.PlaceQuick(opponent);
  recycled.Lose().By(me).Choose({trap, other}).Meanwhile([&] { recycled.Recycle(); }).Resolve();
  // The card is back in the Graveyard, so its location alone would satisfy the lock; to the link
  // it is a new card, and the lock must not take hold.
  EXPECT_TRUE(recycled.card.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(recycled.CanActivate(trap));
}

TEST(BattleDestroyed, TheDestroyerFallsEvenIfItsVictimIsBanishedInResponse) {
  for (bool banished : {false, true}) {
    Defeat duel(20586572);
    duel.Lose()
        .Meanwhile([&] { Duel::Remove(banished ? duel.card : Card(), POS_FACEUP, REASON_EFFECT); })
        .Resolve();
    EXPECT_TRUE(duel.foe.IsLocation(LOCATION_GRAVE));
  }
}

// Under rules where a card's own trigger follows it, the avenger is banished from the Graveyard by
// the cost of the turn player's trigger, which goes on the chain first: it then no longer names
// its destroyer, but the destroyer is still in the battle and still falls, and the card that paid
// with it is spared.
TEST(BattleDestroyed, TheAvengerBanishedBeforeItsLinkStillDestroysItsDestroyer) {
  Board board({.mode = DUEL_MODE_MR4, .turn_player = opponent});
  Card avenger = board.Place(me, LOCATION_MZONE, 20586572, kDefending);
  Card foe = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  Card payer = board.Place(opponent, LOCATION_MZONE);
  ForcedTrigger(payer, LOCATION_MZONE, EVENT_BATTLE_DESTROYED)
      .SetCost([avenger](const Call& call) {
        // The probe only asks whether the cost can be paid and must change nothing; the banishment
        // belongs to the real call.
        if (call.IsProbe()) return avenger.IsAbleToRemoveAsCost();
        Duel::Remove(avenger, POS_FACEUP, REASON_COST);
        return true;
      })
      .Register();
  board.Attack(foe, avenger).Resolve();
  // ASSERT stops the test here if the cost was not paid, since the checks after it would then
  // cover an ordinary defeat.
  ASSERT_TRUE(avenger.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(foe.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(payer.IsOnField());
}

TEST(BattleDestroyed, OnlyTheAvengersOwnAttacksDealNoDamage) {
  for (Player turn_player : {me, opponent}) {
    for (int margin : {-300, 300}) {
      Board board({.turn_player = turn_player});
      Card avenger = board.Place(me, LOCATION_MZONE, 20586572);
      Card foe = board.Place(opponent, LOCATION_MZONE, {.attack = avenger.GetAttack() + margin});
      (turn_player == me ? board.Attack(avenger, foe) : board.Attack(foe, avenger)).Resolve();
      // The sum hides which player is hurt, so one line covers both margins: when the foe attacks,
      // 300 damage falls on me at +300 and on the opponent at -300, giving 15700. In my own turn
      // the avenger attacks and nothing is lost: 16000.
      EXPECT_EQ(Duel::GetLP(me) + Duel::GetLP(opponent), turn_player == me ? 16000 : 15700);
    }
  }
}

TEST(BattleDestroyed, ABattleBanishesFromTheOpponentsGraveyardIfItCan) {
  for (int count : {0, 1}) {
    Defeat duel(2377034);
    duel.BanishTheLoser();
    duel.Place(me, LOCATION_GRAVE);
    Group theirs = duel.Fill(opponent, LOCATION_GRAVE, count, kSpell);
    // The removal is announced only when the opponent's Graveyard holds a card; the one in my own
    // Graveyard must not count.
    duel.Lose()
        .Inspect(
            [&] { EXPECT_EQ(Duel::GetOperationInfo(0, CATEGORY_REMOVE).has_value(), count == 1); })
        .Resolve();
    EXPECT_EQ(CountIn(LOCATION_REMOVED, theirs), count);
  }
}

TEST(BattleDestroyed, AnEffectThatDestroysItOnTheFieldReturnsAFireMonster) {
  for (Location from : {LOCATION_MZONE, LOCATION_HAND}) {
    Board board;
    Card card = board.Place(me, from, 2377034);
    Card fire = board.Place(me, LOCATION_GRAVE, {.attribute = ATTRIBUTE_FIRE, .defense = 200});
    board.Place(me, LOCATION_GRAVE, {.attribute = ATTRIBUTE_FIRE, .defense = 300});
    board.Place(me, LOCATION_GRAVE, {.defense = 200});
    board.Destroy(opponent, card).Resolve();
    EXPECT_EQ(fire.IsLocation(LOCATION_HAND), from == LOCATION_MZONE);
    EXPECT_FALSE(board.WasShown(fire));
  }
}

TEST(BattleDestroyed, AttackIsHalvedForTheTurnIfTheTargetStaysFaceup) {
  for (bool turned : {false, true}) {
    Defeat duel(24025620);
    Card other = duel.Place(opponent, LOCATION_MZONE, {.attack = 1500});
    duel.Lose()
        .By(me)
        .Choose(other)
        .Meanwhile([&] {
          if (turned) Duel::ChangePosition(other, POS_FACEDOWN_DEFENSE);
        })
        .Resolve();
    // ATK is compared face-up in both cases; had the halving stuck to the face-down card, 750
    // would show now.
    if (turned) Duel::ChangePosition(other, POS_FACEUP_ATTACK);
    EXPECT_EQ(other.GetAttack(), turned ? 1500 : 750);
    duel.EndTurn().Resolve();
    EXPECT_EQ(other.GetAttack(), 1500);
  }
}

TEST(BattleDestroyed, ALoserThatLeftTheGraveyardDoesNotCling) {
  Defeat duel(2584136);
  duel.Lose().Trigger(duel.card).Meanwhile([&] { duel.Recycle(); }).Resolve();
  EXPECT_TRUE(duel.card.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(duel.foe.GetAttack(), 3000);
}

TEST(BattleDestroyed, TheLoserClingsToItsDestroyerIfAZoneIsFree) {
  for (bool room : {true, false}) {
    Defeat duel(2584136);
    Card other = duel.Place(opponent, LOCATION_MZONE);
    // Four of five leaves one zone for the loser, five leaves none. The opponent's zones are full
    // either way, so the free one must be mine.
    duel.Fill(me, LOCATION_SZONE, room ? 4 : 5, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
    duel.Fill(opponent, LOCATION_SZONE, 5, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
    duel.Lose().Trigger(duel.card).Resolve();
    EXPECT_EQ(duel.card.GetLocation(), room ? LOCATION_SZONE : LOCATION_GRAVE);
    EXPECT_EQ(duel.foe.GetAttack(), room ? 0 : 3000);
    EXPECT_FALSE(duel.card.CheckEquipTarget(other));
    // Two turns later it is the opponent's turn again, when the foe could normally be
    // repositioned; the clinging card prevents it.
    duel.EndTurn().Resolve();
    duel.EndTurn().Resolve();
    EXPECT_EQ(duel.CanReposition(duel.foe), !room);
  }
}

TEST(BattleDestroyed, AnyFallenDefenderCostsTheOpponent500) {
  for (Player attacker : {me, opponent}) {
    for (Position position : {POS_FACEUP_DEFENSE, POS_FACEDOWN_DEFENSE, POS_FACEUP_ATTACK}) {
      Board board({.turn_player = attacker});
      board.Place(me, LOCATION_MZONE, 27870033);
      Card target =
          board.Place(attacker.Opponent(), LOCATION_MZONE, {.defense = 0}, {.position = position});
      // In Attack Position two 1000 ATK monsters destroy each other without battle damage, so 8000
      // means that no 500 was charged. In Defense Position the target falls because its DEF is 0.
      board.Attack(board.Place(attacker, LOCATION_MZONE), target).Resolve();
      EXPECT_TRUE(target.IsLocation(LOCATION_GRAVE));
      EXPECT_EQ(Duel::GetLP(opponent), position == POS_FACEUP_ATTACK ? 8000 : 7500);
    }
  }
}

TEST(BattleDestroyed, AFishIsSentAndACopyFollowsIfThereIsRoom) {
  for (bool room : {true, false}) {
    Defeat duel(2843014);
    Card copy = duel.Copies(1)[0];
    Card fish = duel.Place(me, LOCATION_DECK, {.race = RACE_FISH});
    duel.Place(me, LOCATION_DECK);
    // The Fish is sent in either case. The question about the copy is asked only with a zone free,
    // so Yes is scripted for that case alone.
    Play play = duel.Lose()
                    .By(me)
                    .Meanwhile([&] {
                      if (!room) duel.FillMyZones();
                    })
                    .Offering({copy, fish})
                    .Choose(fish);
    (room ? play.Yes() : play).Resolve();
    EXPECT_TRUE(fish.IsLocation(LOCATION_GRAVE));
    EXPECT_EQ(copy.IsOnField(), room);
  }
}

}  // namespace
